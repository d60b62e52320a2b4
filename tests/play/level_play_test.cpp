// A level played through the main window: the gallery, the keys and the
// continue button.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/cp1251.h"
#include "tests/play/play_fixture.h"
#include "tests/support/qt_input.h"

namespace pelkora::test {
namespace {

class LevelPlayTest : public PlayTest {
protected:
    LevelPlayTest() {
        // Two words for the two words of level 1: one with a hyphen and a
        // letter twice, one plain.
        writeWordsUtf8(database(), "WorkCity", {"ЖАР-ПТИЦА", "ЛУНА"});
    }
};

TEST_F(LevelPlayTest, AWholeLevelFromThePortraitBackToTheGallery) {
    // The click chooses the level and asks.
    clickPortrait(1);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(messageText(), QStringLiteral("Уровень 1. Продолжить?"));
    EXPECT_TRUE(menu.commandButton(0)->isEnabled());
    EXPECT_TRUE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(submenusEnabled(false));
    EXPECT_TRUE(panelShown(Panel::Frame1));
    EXPECT_FALSE(panelShown(Panel::Frame2));
    EXPECT_EQ(g.stage, Choosing);

    // Continue starts the level.
    clickContinue();
    EXPECT_EQ(g.stage, Playing);
    EXPECT_TRUE(panelShown(Panel::Frame2));
    EXPECT_FALSE(panelShown(Panel::Frame1));
    EXPECT_EQ(counterValue(0), 12);  // two words, six tries each
    EXPECT_EQ(counterValue(1), 2);
    EXPECT_EQ(counterValue(2), 0);
    EXPECT_EQ(menu.settingsCaption(0)->text(), QStringLiteral("Модель"));
    EXPECT_EQ(menu.settingsCaption(1)->text(), QStringLiteral("Студент"));
    EXPECT_EQ(menu.settingsCaption(2)->text(), QStringLiteral("Города"));
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(menu.commandButton(0)->isEnabled());
    EXPECT_TRUE(allKeysEnabledOnScreen(true));
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(isPortraitEnabled(p)) << p;
    const int firstLength = visibleCells();
    ASSERT_TRUE(firstLength == 9 || firstLength == 4);
    for (int cell = 0; cell < firstLength; ++cell) {
        if (cellLetter(cell) == "-")
            EXPECT_TRUE(cellFaceUp(cell));
        else
            EXPECT_TRUE(cellFaceDown(cell)) << cell;
    }

    // A miss costs a try and turns nothing up.
    clickKey(static_cast<std::uint8_t>("Я"_cp.front()));
    EXPECT_EQ(counterValue(0), 11);
    EXPECT_EQ(counterValue(2), 0);
    EXPECT_FALSE(menu.letterKey(30)->isEnabled());
    EXPECT_TRUE(menu.letterKey(29)->isEnabled());

    solveWord();
    EXPECT_EQ(g.stage, Playing);
    EXPECT_EQ(counterValue(1), 1);
    // Hits give their try back; the second "А" of the hyphened word gives one more.
    EXPECT_EQ(counterValue(0), firstLength == 9 ? 12 : 11);
    EXPECT_TRUE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(allKeysEnabledOnScreen(false));
    const int scoreAfterFirst = counterValue(2);
    EXPECT_EQ(scoreAfterFirst, (firstLength == 9 ? 8 : 4) * 10);  // every letter but the hyphen

    // Continue moves on to the next word.
    clickContinue();
    EXPECT_EQ(g.stage, Playing);
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(allKeysEnabledOnScreen(true));
    const int secondLength = visibleCells();
    EXPECT_EQ(firstLength + secondLength, 13);
    for (int cell = 0; cell < secondLength; ++cell)
        if (cellLetter(cell) != "-") {
            EXPECT_TRUE(cellFaceDown(cell)) << cell;
        }

    // The last word pays the tries left out, ten points each.
    solveWord();
    EXPECT_EQ(g.stage, WordSolved);
    EXPECT_EQ(counterValue(1), 0);
    EXPECT_EQ(counterValue(0), 0);
    EXPECT_EQ(counterValue(2), (8 + 4) * 10 + 12 * 10);  // twelve letters, then twelve tries paid out
    EXPECT_TRUE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(allKeysEnabledOnScreen(false));
    EXPECT_EQ(countRecords(database(), "WorkCity"), 0);

    // Continue shows the picture with the main window out of the way.
    clickContinue();
    EXPECT_EQ(g.stage, LevelDone);
    EXPECT_TRUE(pictures.isVisible());
    EXPECT_GT(pictures.picture(1)->width(), 0);
    EXPECT_FALSE(menu.takesInput());
    EXPECT_TRUE(menu.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(allKeysEnabledOnScreen(false));
    EXPECT_TRUE(panelShown(Panel::Frame1));
    EXPECT_FALSE(panelShown(Panel::Frame2));
    EXPECT_EQ(messageText(), QStringLiteral("Поздравляю! Вы угадали все слова уровня 1\nХотите продолжить игру ?"));
    EXPECT_EQ(g.levelsDone, 1);

    clickPicture(1);
    EXPECT_FALSE(pictures.isVisible());
    EXPECT_TRUE(menu.takesInput());
    EXPECT_FALSE(menu.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(menu.commandButton(0)->isEnabled());
    EXPECT_TRUE(menu.commandButton(1)->isEnabled());

    // And once more back to the gallery, without the completed portrait.
    clickContinue();
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_FALSE(isPortraitShown(1));
    for (int p : {0, 2, 3, 9}) EXPECT_TRUE(isPortraitShown(p)) << p;
    for (int p = 0; p < 30; ++p) EXPECT_TRUE(isPortraitEnabled(p)) << p;
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(allKeysEnabledOnScreen(false));
    EXPECT_EQ(messageText(), QStringLiteral("Выберете девушку"));
    EXPECT_EQ(counterValue(2), 240);  // the score carries on into the next level
    // The game goes on: its settings stay locked.
    EXPECT_TRUE(submenusEnabled(false));
}

TEST_F(LevelPlayTest, AStoreFailureInAHandlerIsReportedFromTheHandlerItself) {
    clickPortrait(0);
    std::filesystem::remove(folder.file(kDatabaseName));
    // The level's first word needs the database, which has gone; the failure
    // must not leave the handler for Qt's button code.
    clickContinue();
    ASSERT_EQ(failure.texts.size(), 1u);
    EXPECT_NE(failure.texts[0].find("pelbase.mdb"), std::string::npos) << failure.texts[0];
}

TEST_F(LevelPlayTest, ADoubleClickStartsTheLevelAtOnce) {
    doubleClickPortrait(2);
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.stage, Playing);
    EXPECT_TRUE(panelShown(Panel::Frame2));
    EXPECT_EQ(counterValue(1), 3);
    EXPECT_EQ(counterValue(0), 18);
    EXPECT_GT(visibleCells(), 0);
    EXPECT_TRUE(allKeysEnabledOnScreen(true));
    // The click before it enabled continue; the word in play disables it again.
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    EXPECT_TRUE(menu.commandButton(0)->isEnabled());
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(isPortraitEnabled(p)) << p;
}

TEST_F(LevelPlayTest, ASecondPortraitClickMovesTheChoice) {
    clickPortrait(4);
    clickPortrait(7);
    EXPECT_EQ(g.level, 7);
    EXPECT_EQ(messageText(), QStringLiteral("Уровень 7. Продолжить?"));
    clickContinue();
    EXPECT_EQ(counterValue(1), 8);
}

TEST_F(LevelPlayTest, TheComputersKeyboardPressesNoLetterKey) {
    clickPortrait(1);
    clickContinue();
    const int tries = counterValue(0);
    const std::uint8_t letter = wordLetters().front();
    const QString typed = QString::fromStdU16String(cp1251::toUtf16(std::string(1, char(letter))));

    typeText(&menu, typed + QStringLiteral("ЯЮЭ"));
    QPushButton* key = menu.letterKey(keyOfCode(letter));
    key->setFocus();
    typeText(key, typed + QStringLiteral("ЯЮЭ"));
    typeText(menu.letterKey(30), typed);

    EXPECT_TRUE(allKeysEnabledOnScreen(true));
    EXPECT_EQ(counterValue(0), tries);
    EXPECT_EQ(counterValue(2), 0);
    for (int cell = 0; cell < visibleCells(); ++cell)
        if (cellLetter(cell) != "-") {
            EXPECT_TRUE(cellFaceDown(cell)) << cell;
        }

    // The focused key itself is still pressed from the keyboard.
    QTest::keyClick(key, Qt::Key_Space);
    EXPECT_FALSE(key->isEnabled());
    EXPECT_GT(counterValue(2), 0);
}

TEST_F(LevelPlayTest, EnterPressesTheFocusedButtonOnceWhileHeld) {
    clickPortrait(1);
    QPushButton* next = menu.commandButton(1);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Return);
    ASSERT_EQ(g.stage, Playing);
    EXPECT_TRUE(allKeysEnabledOnScreen(true));

    // "Ю" is in neither word; the pressed key hands its focus to "Я", which
    // the held key's repeats must not press.
    QPushButton* key = menu.letterKey(29);
    key->setFocus();
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    EXPECT_FALSE(key->isEnabled());
    EXPECT_TRUE(menu.letterKey(30)->hasFocus());
    EXPECT_TRUE(menu.letterKey(30)->isEnabled());
    EXPECT_EQ(counterValue(0), 11);

    QTest::keyClick(menu.letterKey(30), Qt::Key_Return);
    EXPECT_FALSE(menu.letterKey(30)->isEnabled());
    EXPECT_EQ(counterValue(0), 10);
}

}  // namespace
}  // namespace pelkora::test
