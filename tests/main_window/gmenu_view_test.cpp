// The view operations carried out on the real controls.
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "game/start_message.h"
#include "gmenu_fixture.h"
#include "platform/cp1251.h"

namespace pelkora::test {
namespace {

// The same light cyan the cells use as their back; inkInsideCell counts every other colour as ink.
const QColor kLightCyan(0xC0, 0xFF, 0xFF);

// How many pixels inside the cell's border differ from its light cyan back.
int inkInsideCell(QLabel* cell) {
    const QImage image = cell->grab().toImage();
    int ink = 0;
    // Starts at 1 and stops one short of each far edge, so the cell's one-pixel border is never
    // counted.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) ink += image.pixelColor(x, y) != kLightCyan;
    return ink;
}

TEST_F(GMenuTest, AFaceDownCellKeepsItsLetterButShowsNothing) {
    window.show();
    window.SetPanelVisible(Panel::Frame2, true);
    // The letter is set before the cell is turned face down, to show it survives while nothing is
    // drawn.
    window.SetCellText(0, "А"_cp);
    window.SetCellFaceUp(0, false);
    EXPECT_EQ(window.CellText(0), std::string("А"_cp));
    EXPECT_EQ(window.cell(0)->text(), QStringLiteral("А"));
    // No pixel inside the border differs from the back, so the letter is not drawn at all.
    EXPECT_EQ(inkInsideCell(window.cell(0)), 0);
    const QColor frameColour = QApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(window.cell(0)->grab().toImage().pixelColor(0, 0), frameColour);  // the border stays

    window.SetCellFaceUp(0, true);
    EXPECT_EQ(window.CellText(0), std::string("А"_cp));
    // Face up again, the same letter draws more than 20 ink pixels in the window's Text colour.
    EXPECT_GT(inkInsideCell(window.cell(0)), 20);
    EXPECT_EQ(window.cell(0)->palette().color(QPalette::WindowText), window.palette().color(QPalette::Text));
}

TEST_F(GMenuTest, CellTextReturnsExactlyWhatWasSet) {
    // Every byte but one has a character, and the one that has none (0x98) comes back as it went in.
    const std::string texts[] = {"", std::string("Я"_cp), "-", "\x98", "\xA8", std::string("Й"_cp)};
    // The fourteen cells take the six texts in turn, so cells 0, 6 and 12 get the empty string and
    // cell 5 gets Й.
    for (int i = 0; i < 14; ++i) {
        const std::string& text = texts[std::size_t(i) % std::size(texts)];
        window.SetCellText(i, text);
    }
    // All 14 are read back only after all are written, so a write to one cell must not disturb
    // another.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(window.CellText(i), texts[std::size_t(i) % std::size(texts)]) << i;
}

TEST_F(GMenuTest, CellsMoveInTwipsAndKeepTheirSize) {
    struct Case {
        int cell, left, top;
        QPoint pixels;
    };
    // The expected pixels match twips divided by 15 and rounded to the nearest: 1900 / 15 = 126.67
    // gives 127, 247 / 15 = 16.47 gives 16, and 248 / 15 = 16.53 gives 17.
    const Case cases[] = {{0, 240, 1900, {16, 127}},
                          {13, 6480, 1320, {432, 88}},
                          {5, 0, 0, {0, 0}},
                          {7, 247, 1907, {16, 127}},
                          {7, 248, 1908, {17, 127}}};
    for (const Case& c : cases) {
        window.PlaceCell(c.cell, c.left, c.top);
        // The size stays 33 by 33 at every position.
        EXPECT_EQ(window.cell(c.cell)->geometry(), QRect(c.pixels, QSize(33, 33))) << c.cell << " " << c.left;
    }
    window.SetCellVisible(13, true);
    window.SetCellVisible(0, false);
    EXPECT_FALSE(window.cell(13)->isHidden());
    EXPECT_TRUE(window.cell(0)->isHidden());
    // Cell 12 was never made visible, so it is still hidden as at the start.
    EXPECT_TRUE(window.cell(12)->isHidden());
}

TEST_F(GMenuTest, NumbersShowAsPlainDecimal) {
    struct Case {
        int number;
        const char* shown;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 on its own does not fit in
    // an int before the minus applies.
    const Case cases[] = {{0, "0"},
                          {128, "128"},
                          {-5, "-5"},
                          {1234567, "1234567"},
                          {2147483647, "2147483647"},
                          {-2147483647 - 1, "-2147483648"}};
    for (const Case& c : cases) {
        window.ShowTriesLeft(c.number);
        window.ShowWordsLeft(c.number);
        window.ShowScore(c.number);
        // All three counters show the same plain number, with no grouping separators or plus sign.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(window.counter(i)->text(), QLatin1String(c.shown)) << i;
        window.OpenNameEntry(c.number);
        // OpenNameEntry shows its score the same way on the name score line.
        EXPECT_EQ(window.nameScoreLine()->text(), QLatin1String(c.shown));
    }
    // Each counter has its own label.
    window.ShowWordsLeft(12);
    // After the loop every counter holds -2147483648, so a change to 12 in counter 1 alone shows
    // that ShowWordsLeft writes only its own label.
    EXPECT_EQ(window.counter(1)->text(), QStringLiteral("12"));
    EXPECT_EQ(window.counter(0)->text(), QStringLiteral("-2147483648"));
    EXPECT_EQ(window.counter(2)->text(), QStringLiteral("-2147483648"));
}

TEST_F(GMenuTest, SettingsCaptionsShowModeDifficultyAndTheme) {
    // The arguments go in the order mode, difficulty, theme and land in captions 0, 1 and 2.
    window.ShowSettings("Норма"_cp, "Интеллектуал"_cp, "Страны"_cp);
    EXPECT_EQ(window.settingsCaption(0)->text(), QStringLiteral("Норма"));
    EXPECT_EQ(window.settingsCaption(1)->text(), QStringLiteral("Интеллектуал"));
    EXPECT_EQ(window.settingsCaption(2)->text(), QStringLiteral("Страны"));
}

TEST_F(GMenuTest, MessageTakesItsFontSizeAndMayHoldTwoLines) {
    // kMessageFontLarge gives a bold 32-pixel font. The one-line height in that font is kept for
    // the comparison below.
    window.SetMessage("Уровень 7. Продолжить?"_cp, kMessageFontLarge);
    EXPECT_EQ(window.message()->text(), QStringLiteral("Уровень 7. Продолжить?"));
    EXPECT_EQ(window.message()->font().pixelSize(), 32);
    EXPECT_TRUE(window.message()->font().bold());

    const int oneLine = window.message()->sizeHint().height();
    window.SetMessage("Игра окончена\r\nВы набрали 40"_cp, kMessageFontSmall);
    EXPECT_EQ(window.message()->font().pixelSize(), 16);
    // The CR LF pair becomes a single line break in the label.
    EXPECT_EQ(window.message()->text(), QStringLiteral("Игра окончена\nВы набрали 40"));
    const int twoLines = window.message()->sizeHint().height();
    window.SetMessage("Игра окончена"_cp, kMessageFontSmall);
    // Two small lines must be more than one and a half small lines tall, and one small line must
    // be shorter than one large line.
    EXPECT_GT(twoLines, window.message()->sizeHint().height() * 3 / 2);
    EXPECT_LT(window.message()->sizeHint().height(), oneLine);
}

// Data is never read as markup: a name like "<b>x</b>" shows its eight characters.
TEST_F(GMenuTest, NamesScoresAndMessagesShowAsPlainText) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    // More than 40 labels are checked, so the plain-text rule covers every label under the window,
    // not only the ones set below.
    ASSERT_GT(labels.size(), 40);
    for (QLabel* label : labels) EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();

    const QString markup = QStringLiteral("<b>x</b>");
    window.SetMessage("<b>x</b>", kMessageFontSmall);
    // Settings captions take raw bytes too; &amp; stays five characters instead of turning into an
    // ampersand.
    window.ShowSettings("<b>x</b>", "<i>y</i>", "&amp;");
    // These two labels are set directly, without a view operation, to test the labels' own format.
    window.bestPlayersLine(4)->setText(markup + QStringLiteral(" - 80"));
    window.nameScoreLine()->setText(markup);
    EXPECT_EQ(window.message()->text(), markup);
    EXPECT_EQ(window.settingsCaption(2)->text(), QStringLiteral("&amp;"));

    // Same width as eight plain monospaced characters, so the tags are drawn as text.
    for (QLabel* label : {window.message(), window.nameScoreLine(), window.settingsCaption(0)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const int shown = label->sizeHint().width();
        label->setText(QStringLiteral("abcdefgh"));
        // The same label is overwritten, so both widths come from one label and one font.
        EXPECT_EQ(shown, label->sizeHint().width());
    }
    QLabel* line = window.bestPlayersLine(4);
    const int shown = line->sizeHint().width();
    line->setText(QStringLiteral("abcdefgh - 80"));
    EXPECT_EQ(shown, line->sizeHint().width());
}

TEST_F(GMenuTest, HelpTextIsInsertedAtTheCaret) {
    // Each call inserts at the caret, and the caret ends behind the text just added, so two calls
    // read as one text in order.
    window.AppendHelpText("Pelkora 2.0.78\r\n"_cp);
    window.AppendHelpText("Правила игры\r\nВторая строка"_cp);
    HelpBox* box = window.helpBox();
    // toPlainText shows each line break as \n. There are three rows because the first call ended
    // with a line break.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Pelkora 2.0.78\nПравила игры\nВторая строка"));
    // text() gives the line breaks back as CR LF in cp1251 bytes.
    EXPECT_EQ(box->text(), std::string("Pelkora 2.0.78\r\nПравила игры\r\nВторая строка"_cp));
    EXPECT_EQ(box->rowCount(), 3);
    // The caret is counted in text() units, so after both calls it equals the full length
    // including CR LF pairs, and with the anchor on it nothing is selected.
    EXPECT_EQ(box->caretPosition(), box->text().size());
    EXPECT_EQ(box->anchorPosition(), box->caretPosition());

    // A selection is replaced, and the caret ends behind the inserted text.
    box->setSelection(0, 7);
    window.AppendHelpText("Игра"_cp);
    EXPECT_EQ(box->rowText(0), QStringLiteral("Игра 2.0.78"));
    EXPECT_EQ(box->caretPosition(), 4u);
    EXPECT_EQ(box->anchorPosition(), 4u);
}

TEST_F(GMenuTest, TheHelpBoxTakesNoTypingButSelectsAndCopiesFromTheKeyboard) {
    showActive();
    window.SetPanelVisible(Panel::Frame5, true);
    window.AppendHelpText("Pelkora 2.0.78\r\nПравила игры"_cp);
    HelpBox* box = window.helpBox();
    const std::string before = box->text();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab c"));
    // Sent as a raw key event with key code 0 and only text, to cover input that arrives with no
    // key.
    QKeyEvent letter(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("в"));
    QApplication::sendEvent(box, &letter);
    for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) QTest::keyClick(box, Qt::Key(key));
    QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // None of the typing, deleting or pasting above changed the text.
    EXPECT_EQ(box->text(), before);

    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(box->caretPosition(), 0u);
    // Shift+Down from the start reaches the start of row 1, and Shift+Right adds its first letter,
    // so the selection spans the line break.
    QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("Pelkora 2.0.78\nП"));
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);  // over CR LF at once
    EXPECT_EQ(box->selectedText(), QStringLiteral("Pelkora 2.0.78"));
    // Ctrl+C copies the selection, here the first line's text alone.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Pelkora 2.0.78"));
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End moves the caret to the end, counted in CR LF text units, and clears the selection.
    EXPECT_EQ(box->caretPosition(), before.size());
    EXPECT_EQ(box->selectedText(), QString());
}

TEST_F(GMenuTest, TheHelpBoxScrollsByKeysAndWheelAndSelectsByMouse) {
    showActive();
    window.SetPanelVisible(Panel::Frame5, true);
    std::string text;
    // 200 lines, each ending in CR LF, give 201 rows, the last one empty.
    for (int i = 0; i < 200; ++i) text += "Строка " + std::to_string(i) + "\r\n";
    // Turns the UTF-8 text built here into cp1251 bytes; value() takes the converted result.
    window.AppendHelpText(cp1251::fromUtf8(text).value());
    HelpBox* box = window.helpBox();
    ASSERT_EQ(box->rowCount(), 201);
    const int page = box->visibleRowCount();
    ASSERT_GT(page, 10);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(box->firstVisibleRow(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    // Page Down moves the top row by exactly one page, and Page Up brings it back to 0.
    EXPECT_EQ(box->firstVisibleRow(), page);
    QTest::keyClick(box, Qt::Key_PageUp);
    EXPECT_EQ(box->firstVisibleRow(), 0);
    // The caret ends on row page + 4. Kept as the bottom visible row, it puts the top row at page
    // + 4 - page + 1 = 5.
    for (int i = 0; i < page + 4; ++i) QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->firstVisibleRow(), 5);  // the caret's row kept in view
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    // At the end the last page shows rows 201 - page through 200. Row 200 is the empty row after
    // the final CR LF.
    EXPECT_EQ(box->firstVisibleRow(), 201 - page);
    EXPECT_EQ(box->rowText(box->firstVisibleRow() + page - 1), QString());

    // A positive vertical angle delta of 120 is one wheel notch upward, so the view must move back
    // from the end.
    QWheelEvent wheel(QPointF(50, 50), box->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
    EXPECT_LT(box->firstVisibleRow(), 201 - page);

    // A drag from the start of the top row to the next one selects that row.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    // An approximate row height: the viewport height divided by the visible rows, in whole pixels.
    const int rowHeight = box->viewport()->height() / page;
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(1, rowHeight / 2));
    // Built by hand so the move carries the held left button in its button state. The point lies
    // about halfway down row 1.
    QMouseEvent drag(QEvent::MouseMove, QPointF(1, 4 + rowHeight * 1.5),
                     box->viewport()->mapToGlobal(QPointF(1, 4 + rowHeight * 1.5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drag);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, QPoint(1, int(4 + rowHeight * 1.5)));
    // The press in row 0 and the release at the left edge of row 1 select all of row 0 including
    // its line break.
    EXPECT_EQ(box->selectedText(), QStringLiteral("Строка 0\n"));
}

TEST_F(GMenuTest, OpeningTheNameEntryPutsTheCaretInTheNameBox) {
    showActive();
    window.nameBox()->setText(QStringLiteral("Оля"));
    // The name typed before opening survives. Opening changes only the score, the panel, the box's
    // enabled state and the focus.
    window.OpenNameEntry(250);
    EXPECT_TRUE(window.isPanelVisible(Panel::Frame3));
    EXPECT_TRUE(window.nameBox()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window.nameBox());
    EXPECT_EQ(window.nameScoreLine()->text(), QStringLiteral("250"));
    EXPECT_EQ(window.nameBox()->text(), QStringLiteral("Оля"));  // kept as it was
    // The typed character lands after the existing name, so the caret was at its end.
    typeText(window.nameBox(), QStringLiteral("!"));
    EXPECT_EQ(window.nameBox()->text(), QStringLiteral("Оля!"));
}

TEST_F(GMenuTest, PanelsShowAndHideIndependently) {
    window.SetPanelVisible(Panel::Frame2, true);
    window.SetPanelVisible(Panel::Frame5, true);
    // Frame1 is visible from the start and Frame4 hidden; showing Frame2 and Frame5 changes
    // neither.
    EXPECT_TRUE(window.isPanelVisible(Panel::Frame1));
    EXPECT_TRUE(window.isPanelVisible(Panel::Frame2));
    EXPECT_TRUE(window.isPanelVisible(Panel::Frame5));
    EXPECT_FALSE(window.isPanelVisible(Panel::Frame4));
    window.SetPanelVisible(Panel::Frame1, false);
    EXPECT_FALSE(window.isPanelVisible(Panel::Frame1));
    EXPECT_TRUE(window.isPanelVisible(Panel::Frame2));
    // Hiding a panel hides what is on it.
    window.show();
    EXPECT_TRUE(window.helpBox()->isVisible());
    window.SetPanelVisible(Panel::Frame5, false);
    EXPECT_FALSE(window.helpBox()->isVisible());
}

TEST_F(GMenuTest, GroupOperationsReachEveryMemberAndNothingElse) {
    window.SetKeysEnabled(true);
    // All 31 letter keys become enabled while both command buttons stay disabled.
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(window.letterKey(i)->isEnabled()) << i;
    EXPECT_FALSE(window.commandButton(0)->isEnabled());
    EXPECT_FALSE(window.commandButton(1)->isEnabled());

    window.SetCancelEnabled(true);
    // Button 0 follows SetCancelEnabled and button 1 follows SetContinueEnabled, each on its own.
    EXPECT_TRUE(window.commandButton(0)->isEnabled());
    EXPECT_FALSE(window.commandButton(1)->isEnabled());
    window.SetContinueEnabled(true);
    window.SetCancelEnabled(false);
    EXPECT_FALSE(window.commandButton(0)->isEnabled());
    EXPECT_TRUE(window.commandButton(1)->isEnabled());

    window.SetPortraitsEnabled(false);
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(window.portrait(i)->isEnabled()) << i;
    // Disabling the portraits leaves letter key 30, the last one, enabled.
    EXPECT_TRUE(window.letterKey(30)->isEnabled());
    window.SetPortraitsEnabled(true);
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(window.portrait(i)->isEnabled()) << i;
    window.SetKeysEnabled(false);
    for (int i = 0; i < 31; ++i) EXPECT_FALSE(window.letterKey(i)->isEnabled()) << i;
}

TEST_F(GMenuTest, PortraitsShowTheirBorderAndVisibility) {
    window.show();
    // Reads the top-left pixel, which lies on the portrait's border.
    auto corner = [this](int i) { return window.portrait(i)->grab().toImage().pixelColor(0, 0); };
    const QColor flat = corner(3);
    EXPECT_EQ(flat, QApplication::palette().color(QPalette::WindowText));
    window.SetPortraitRaised(3, true);
    // Raising portrait 3 changes its corner colour and leaves portrait 2 flat; lowering it brings
    // the flat colour back.
    EXPECT_NE(corner(3), flat);
    EXPECT_EQ(corner(2), flat);
    window.SetPortraitRaised(3, false);
    EXPECT_EQ(corner(3), flat);

    window.SetPortraitVisible(15, true);
    window.SetPortraitVisible(5, false);
    EXPECT_FALSE(window.portrait(15)->isHidden());
    EXPECT_TRUE(window.portrait(5)->isHidden());
    // Portrait 25 was never shown, so it is still hidden as at the start.
    EXPECT_TRUE(window.portrait(25)->isHidden());
}

TEST_F(GMenuTest, WindowMinimisesAndComesBack) {
    window.show();
    window.SetWindowMinimised(true);
    EXPECT_TRUE(window.isMinimized());
    // Coming back from minimised returns to a normal window, not a maximised one.
    window.SetWindowMinimised(false);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_FALSE(window.isMaximized());
    // takesInput follows SetWindowEnabled in both directions.
    window.SetWindowEnabled(false);
    EXPECT_FALSE(window.takesInput());
    window.SetWindowEnabled(true);
    EXPECT_TRUE(window.takesInput());
}

}  // namespace
}  // namespace pelkora::test
