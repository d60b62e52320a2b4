// The help box on the main window: the delivered help text, and the box's
// answers to the keyboard and the mouse with the text loaded as at start-up.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>

#include <ostream>
#include <string>

#include "game/game_files.h"
#include "gmenu_fixture.h"
#include "main_window/widget_text.h"
#include "platform/cp1251.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

using test::GameFolder;

TEST_F(GMenuTest, EveryDeliveredHelpLineFitsTheHelpBoxInItsOwnFont) {
    showActive();
    window.SetPanelVisible(Panel::Frame5, true);
    const std::string bytes = GameFolder::bytesOf(GameFolder::gameDirectory() / kHelpFileName);
    ASSERT_FALSE(bytes.empty());
    window.AppendHelpText(bytes);
    HelpBox* box = window.helpBox();

    // What a row may take: the viewport, which leaves out the scroll bar, less the text's margins.
    const int usable = box->viewport()->width() - 2 * HelpBox::kMargin;
    ASSERT_LE(box->viewport()->width(), box->width() - box->verticalScrollBar()->width());
    EXPECT_EQ(box->textWidth(), usable);
    const QFontMetrics metrics(box->font());
    const QStringList lines = widgetText(bytes).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), usable) << "line " << i + 1 << ": " << lines[i].toStdString();
    // So the box wraps none of them.
    EXPECT_EQ(box->rowCount(), lines.size());
}

// The version line and 200 numbered lines, as start-up loads them.
const std::string kVersionLine = "Pelkora 2.0.78\r\n";
std::string numberedLines() {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "Line " + std::to_string(i) + "\r\n";
    return text;
}

// Where a row of a text of CR LF lines starts.
std::size_t lineStart(const std::string& text, int row) {
    std::size_t at = 0;
    for (int i = 0; i < row; ++i) at = text.find("\r\n", at) + 2;
    return at;
}

// The help text is loaded while the window is hidden; the player opens the
// help panel, whose close button takes the focus, and tabs into the box.
class HelpBoxTest : public GMenuTest {
protected:
    HelpBox* box() { return window.helpBox(); }

    void loadAndTabIn(const std::string& text) {
        window.AppendHelpText(kVersionLine);
        window.AppendHelpText(text);
        showActive();
        window.SetPanelVisible(Panel::Frame5, true);
        window.closeButton(1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box());
    }

    // The middle of a character in a row in view.
    QPoint pointAt(int rowInView, int column) {
        const QFontMetricsF metrics(box()->font());
        const QString row = box()->rowText(box()->firstVisibleRow() + rowInView);
        const double x = HelpBox::kMargin + metrics.horizontalAdvance(row.left(column)) +
                         metrics.horizontalAdvance(QLatin1Char('M')) / 2;
        return QPointF(x, HelpBox::kMargin + (rowInView + 0.5) * metrics.lineSpacing()).toPoint();
    }

    void dragTo(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, box()->viewport()->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(box()->viewport(), &move);
    }
};

struct FirstKey {
    const char* name;
    Qt::Key key;
    bool pageDown;  // the view moves by a page, else it stays at the top
    int caretRow;   // in pages when the view moves
};

void PrintTo(const FirstKey& key, std::ostream* out) { *out << key.name; }

class TheFirstCaretKey : public HelpBoxTest, public ::testing::WithParamInterface<FirstKey> {};

TEST_P(TheFirstCaretKey, GoesOnFromTheTopThatIsShown) {
    const std::string text = kVersionLine + numberedLines();
    loadAndTabIn(numberedLines());
    ASSERT_EQ(box()->text(), text);  // the two appends kept their order
    // The caret stands where the player sees it, at the top left.
    EXPECT_EQ(box()->firstVisibleRow(), 0);
    EXPECT_EQ(box()->caretPosition(), 0u);
    const QRectF caret = box()->caretRect();
    ASSERT_FALSE(caret.isEmpty());
    EXPECT_NEAR(caret.left(), HelpBox::kMargin, 1);
    EXPECT_NEAR(caret.top(), HelpBox::kMargin, 1);

    const int page = box()->visibleRowCount();
    QTest::keyClick(box(), GetParam().key);
    const int caretRow = GetParam().pageDown ? GetParam().caretRow * page : GetParam().caretRow;
    EXPECT_EQ(box()->firstVisibleRow(), GetParam().pageDown ? page : 0);
    EXPECT_EQ(box()->caretPosition(), lineStart(text, caretRow));
    EXPECT_FALSE(box()->caretRect().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(HelpBox, TheFirstCaretKey,
                         ::testing::Values(FirstKey{"Down", Qt::Key_Down, false, 1},
                                           FirstKey{"Up", Qt::Key_Up, false, 0},
                                           FirstKey{"PageDown", Qt::Key_PageDown, true, 1},
                                           FirstKey{"PageUp", Qt::Key_PageUp, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpBoxTest, ADoubleClickSelectsTheWordUnderThePointer) {
    loadAndTabIn(std::string("Правила: угадай слово, пока есть попытки"_cp));
    struct Case {
        int row;
        int column;
        const char* word;
    };
    const Case cases[] = {
        {0, 2, "Pelkora"}, {0, 8, "2"},  {0, 9, "."},  {0, 10, "0"},       {1, 0, "Правила"},  {1, 7, ":"},
        {1, 11, "угадай"}, {1, 15, " "}, {1, 21, ","}, {1, 38, "попытки"}, {1, 60, "попытки"},  // right of the row's
                                                                                                // end: the word it ends
                                                                                                // with
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        SCOPED_TRACE(c.column);
        QTest::mouseDClick(box()->viewport(), Qt::LeftButton, {}, pointAt(c.row, c.column));
        EXPECT_EQ(box()->selectedText(), QString::fromUtf8(c.word));
        EXPECT_GT(box()->caretPosition(), box()->anchorPosition());
    }
}

TEST_F(HelpBoxTest, CtrlArrowsMoveByWordAndWithShiftSelectByWord) {
    loadAndTabIn(std::string("Правила: угадай слово!"_cp));
    struct Step {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        std::size_t caret;
        const char* selected;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shiftCtrl = Qt::ControlModifier | Qt::ShiftModifier;
    const Step steps[] = {
        {ctrl, Qt::Key_Right, 8, ""},
        {ctrl, Qt::Key_Right, 9, ""},
        {ctrl, Qt::Key_Right, 10, ""},
        {ctrl, Qt::Key_Right, 11, ""},
        {ctrl, Qt::Key_Right, 12, ""},
        {ctrl, Qt::Key_Right, 14, ""},
        {ctrl, Qt::Key_Right, 16, ""},
        {shiftCtrl, Qt::Key_Right, 23, "Правила"},
        {shiftCtrl, Qt::Key_Right, 25, "Правила: "},
        {shiftCtrl, Qt::Key_Right, 32, "Правила: угадай "},
        {shiftCtrl, Qt::Key_Left, 25, "Правила: "},
        {ctrl, Qt::Key_Left, 23, ""},
        {ctrl, Qt::Key_Left, 16, ""},
        {ctrl, Qt::Key_Left, 14, ""},
        {shiftCtrl, Qt::Key_Left, 12, "78"},
        {shiftCtrl, Qt::Key_Left, 11, ".78"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.caret);
        QTest::keyClick(box(), s.key, s.modifiers);
        EXPECT_EQ(box()->caretPosition(), s.caret);
        EXPECT_EQ(box()->selectedText(), QString::fromUtf8(s.selected));
    }
}

TEST_F(HelpBoxTest, TabsReachTheNextStopOfEightColumnsAlsoAfterAWrap) {
    const int columns = box()->columns();  // known before the box is shown
    ASSERT_GT(columns, 16);
    loadAndTabIn("\tX\r\nab\tX\r\n" + std::string(std::size_t(columns) + 2, 'a') + "\tX");
    const int rows[] = {1, 2, 4};  // row 3 is the long word's first part
    for (int row : rows) {
        SCOPED_TRACE(row);
        EXPECT_EQ(box()->rowText(row).indexOf(QLatin1Char('X')), 8);
    }
    // The caret steps over a tab at once and stands at its stop.
    const QFontMetricsF metrics(box()->font());
    QTest::keyClick(box(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Down);
    QTest::keyClick(box(), Qt::Key_Right);
    EXPECT_EQ(box()->caretPosition(), kVersionLine.size() + 1);
    EXPECT_NEAR(box()->caretRect().left(), HelpBox::kMargin + metrics.horizontalAdvance(QString(8, QLatin1Char(' '))),
                1);
    // A click in the tab's right half puts the caret behind it, a double click on X selects it.
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, pointAt(2, 7));
    EXPECT_EQ(box()->caretPosition(), lineStart(box()->text(), 2) + 3);
    QTest::mouseDClick(box()->viewport(), Qt::LeftButton, {}, pointAt(2, 8));
    EXPECT_EQ(box()->selectedText(), QStringLiteral("X"));
}

struct HeldDrag {
    const char* name;
    int startRow;  // where the view stands when the drag begins
    bool below;
};

void PrintTo(const HeldDrag& drag, std::ostream* out) { *out << drag.name; }

class AHeldDrag : public HelpBoxTest, public ::testing::WithParamInterface<HeldDrag> {};

TEST_P(AHeldDrag, BeyondTheEdgeScrollsOnUntilReleased) {
    loadAndTabIn(numberedLines());
    box()->verticalScrollBar()->setValue(GetParam().startRow);
    const QPoint press = pointAt(2, 3);
    QTest::mousePress(box()->viewport(), Qt::LeftButton, {}, press);
    const std::size_t anchor = box()->caretPosition();
    const int height = box()->viewport()->height();
    const QPoint beyond(press.x(), GetParam().below ? height + 2 : -2);
    dragTo(beyond);
    const int afterMove = box()->firstVisibleRow();
    // Held still, it goes on by itself.
    const auto movedOn = [&](int rows) {
        const int now = box()->firstVisibleRow();
        return GetParam().below ? now >= afterMove + rows : now <= afterMove - rows;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return movedOn(3); }, 5000)) << box()->firstVisibleRow();
    EXPECT_EQ(box()->anchorPosition(), anchor);
    EXPECT_FALSE(box()->caretRect().isEmpty());  // the caret follows into view
    EXPECT_FALSE(box()->selectedText().isEmpty());

    // Back inside the box it stops, and so it does once released.
    dragTo(press);
    int stopped = box()->firstVisibleRow();
    QTest::qWait(200);
    EXPECT_EQ(box()->firstVisibleRow(), stopped);
    dragTo(beyond);
    QTest::mouseRelease(box()->viewport(), Qt::LeftButton, {}, beyond);
    stopped = box()->firstVisibleRow();
    QTest::qWait(200);
    EXPECT_EQ(box()->firstVisibleRow(), stopped);
}

INSTANTIATE_TEST_SUITE_P(HelpBox, AHeldDrag,
                         ::testing::Values(HeldDrag{"Below", 0, true}, HeldDrag{"Above", 120, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the desktop's caret flash time for one test.
class FlashTime {
public:
    explicit FlashTime(int ms) : saved_(QGuiApplication::styleHints()->cursorFlashTime()) {
        QGuiApplication::styleHints()->setCursorFlashTime(ms);
    }
    ~FlashTime() { QGuiApplication::styleHints()->setCursorFlashTime(saved_); }

private:
    int saved_;
};

// The pixels of the caret's column, as the box draws them now.
QImage caretColumn(HelpBox* box, const QRect& caret) {
    return box->viewport()->grab().toImage().copy(caret.adjusted(-1, 0, 1, 0));
}

TEST_F(HelpBoxTest, TheCaretBlinksAtTheDesktopsRateWhileTheBoxHasTheFocus) {
    const FlashTime flash(200);
    loadAndTabIn(numberedLines());
    const QRect caret = box()->caretRect().toAlignedRect();
    ASSERT_FALSE(caret.isEmpty());
    ASSERT_TRUE(box()->isCaretShown());
    const QImage on = caretColumn(box(), caret);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box()->isCaretShown(); }, 3000));
    const QImage off = caretColumn(box(), caret);
    EXPECT_NE(on, off);  // the caret is drawn where it stands
    EXPECT_TRUE(QTest::qWaitFor([&] { return box()->isCaretShown(); }, 3000));
    EXPECT_EQ(caretColumn(box(), caret), on);

    // Without the focus it is neither drawn nor blinking.
    window.closeButton(1)->setFocus();
    for (int i = 0; i < 6; ++i) {
        QTest::qWait(50);
        EXPECT_FALSE(box()->isCaretShown());
        EXPECT_EQ(caretColumn(box(), caret), off);
    }
}

TEST_F(HelpBoxTest, AFlashTimeOfNoneKeepsTheCaretSteady) {
    const FlashTime flash(0);
    loadAndTabIn(numberedLines());
    for (int i = 0; i < 6; ++i) {
        QTest::qWait(50);
        EXPECT_TRUE(box()->isCaretShown());
    }
}

}  // namespace
}  // namespace pelkora::test
