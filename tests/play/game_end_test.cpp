// The end of a game through the main window: the cancel question, the lost
// game, the name entry and its write into the best-players table.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/cp1251.h"
#include "tests/play/play_fixture.h"

namespace pelkora::test {
namespace {

using Row = PlayersRowUtf8;

constexpr std::uint8_t kLetterK = 202;  // "К"

// Three rows of four names followed by four scores; the name in column c goes with the score in
// column c + 4. The tests read them as one pair per difficulty: Интеллектуал in column 4, Студент
// in 6, Даун in 7.
std::vector<Row> storedPlayers() {
    return {
        Row{"Аня", "Боря", "Вера", "Гена", "1000", "300", "200", "500"},
        Row{"Даша", "Егор", "Жора", "Зоя", "15", "30", "20", "400"},
        Row{"Инна", "Костя", "Лида", "Миша", "5", "3", "2", "0"},
    };
}

// Each test starts with one stored word, so every level draws it, and with the three-row table
// that the tests compare against.
class GameEndTest : public PlayTest {
protected:
    GameEndTest() {
        writeWordsUtf8(database(), "WorkCity", {"КОТ"});
        writePlayersUtf8(database(), storedPlayers());
    }

    // "Интеллектуал", level 0: one word, three tries; "К" scores 20, then the
    // misses use the tries up.
    void loseAsIntellectualWith20() {
        // The difficulty is chosen first because the portrait click locks the settings menus.
        choose(MenuItem::vundr);
        clickPortrait(0);
        clickContinue();
        clickKey(kLetterK);
        // One "К" in "КОТ" scores 20 here, against 10 under the default "Студент", so this
        // difficulty pays 20 a letter.
        ASSERT_EQ(counterValue(2), 20);
        loseByMisses();
    }

    // The cancel button answered Yes right after a level has started.
    void cancelAtStartOfLevel() {
        clickPortrait(0);
        clickContinue();
        // Yes ends the game before any letter is pressed, so the score is 0; callers that need a
        // record first store a 0 in the target column.
        question.answer = true;
        clickCancel();
    }

    // Whether the name panel lies over the letter key at its place in the window.
    bool namePanelCovers(QPushButton* key) {
        const QPoint centre = key->mapTo(&menu, key->rect().center());
        QWidget* top = menu.childAt(centre);
        // The key counts as covered when the topmost widget at its centre, in the window's
        // coordinates, is the name panel or lies inside it; an empty spot counts as uncovered.
        return top && (top == menu.panel(Panel::Frame3) || menu.panel(Panel::Frame3)->isAncestorOf(top));
    }
};

TEST_F(GameEndTest, ALostGameThatReachesTheTableWritesTheNameIntoItsRow) {
    loseAsIntellectualWith20();
    // 20 reaches the stored 15 and 5: the second row.
    EXPECT_TRUE(panelShown(Panel::Frame3));
    EXPECT_TRUE(menu.nameBox()->isEnabled());
    EXPECT_TRUE(menu.nameBox()->hasFocus());
    EXPECT_EQ(menu.nameScoreLine()->text(), QStringLiteral("20"));
    EXPECT_EQ(messageText(),
              QStringLiteral("Вы набрали рекордное число очков\nВаше имя будет занесено в список лучших"));
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    // Samples the first, a middle and the last of the 31 letter keys.
    for (int key : {0, 15, 30}) EXPECT_TRUE(namePanelCovers(menu.letterKey(key))) << key;
    EXPECT_TRUE(submenusEnabled(false));

    typeName(QStringLiteral("Вася"));
    EXPECT_EQ(readPlayersUtf8(database()), storedPlayers()) << "a key before Enter changes no row";
    pressEnterInName();

    // Only the reached row's name and score in the difficulty's column change. The stored 15 is
    // overwritten, and the rows below are not shifted, so "Инна - 5" stays.
    std::vector<Row> expected = storedPlayers();
    expected[1][0] = "Вася";
    expected[1][4] = "20";
    EXPECT_EQ(readPlayersUtf8(database()), expected);

    // The best-players panel shows it over the start panel of a new game.
    EXPECT_TRUE(panelShown(Panel::Frame4));
    EXPECT_FALSE(panelShown(Panel::Frame3));
    EXPECT_EQ(menu.bestPlayersLine(1)->text(), QStringLiteral("Вася - 20"));
    EXPECT_EQ(menu.bestPlayersLine(0)->text(), QStringLiteral("Аня - 1000"));
    EXPECT_EQ(menu.bestPlayersLine(8)->text(), QStringLiteral("Лида - 2"));
    EXPECT_TRUE(menu.nameBox()->text().isEmpty());
    EXPECT_FALSE(menu.nameBox()->isEnabled());
    EXPECT_TRUE(menu.closeButton(0)->hasFocus());
    // The portraits stay locked until the best-players panel is closed, as the last lines check.
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(isPortraitEnabled(p)) << p;
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(counterValue(2), 0);
    EXPECT_EQ(g.recordPosition, 4);
    EXPECT_TRUE(submenusEnabled(true));
    EXPECT_TRUE(panelShown(Panel::Frame1));
    EXPECT_EQ(messageText(), QStringLiteral("Выберете девушку"));
    EXPECT_FALSE(g.database) << "no database stays open after the entry";
    EXPECT_FALSE(controller.pendingNameEntry());

    clickOn(menu.closeButton(0));
    for (int p = 0; p < 30; ++p) EXPECT_TRUE(isPortraitEnabled(p)) << p;
}

TEST_F(GameEndTest, ALostGameThatDoesNotReachTheTableReportsTheLossAndResets) {
    std::vector<Row> players = storedPlayers();
    // Every stored score in the Интеллектуал column is raised to 1000, so 20 reaches no row.
    for (Row& row : players) row[4] = "1000";
    writePlayersUtf8(database(), players);

    loseAsIntellectualWith20();
    EXPECT_EQ(messageText(), QStringLiteral("Проигрыш. Количество набранных очков 20\nПопробуйте ещё раз..."));
    EXPECT_FALSE(panelShown(Panel::Frame3));
    EXPECT_TRUE(panelShown(Panel::Frame1));
    EXPECT_FALSE(panelShown(Panel::Frame2));
    EXPECT_EQ(counterValue(2), 0);
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_TRUE(allKeysEnabledOnScreen(false));
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    // Only the first ten portraits are shown in the default mode; each of them comes back enabled.
    for (int p = 0; p < 10; ++p) EXPECT_TRUE(isPortraitEnabled(p) && isPortraitShown(p)) << p;
    EXPECT_TRUE(submenusEnabled(true));
    EXPECT_EQ(readPlayersUtf8(database()), players);
}

TEST_F(GameEndTest, CancelAnsweredNoChangesNothing) {
    clickPortrait(0);
    clickContinue();
    // A hit and a miss move the tries, the score and two keys away from a fresh level, so any
    // reset would show in the snapshot.
    clickKey(kLetterK);
    clickKey(223);  // a miss

    // Everything the player can see of the level; the defaulted == compares it member by member.
    struct Snapshot {
        std::vector<bool> keys, cellsUp, portraits;
        std::vector<std::string> cells;
        int tries, words, score, stage;
        bool cancel, next, play, start;
        QString message;
        bool operator==(const Snapshot&) const = default;
    };
    auto take = [this] {
        Snapshot s;
        for (int i = 0; i < 31; ++i) s.keys.push_back(menu.letterKey(i)->isEnabled());
        for (int i = 0; i < 14; ++i) {
            // A visible cell gets a "*" appended, so one string holds both its letter and whether
            // it is hidden.
            s.cells.push_back(cellLetter(i) + (menu.cell(i)->isHidden() ? "" : "*"));
            s.cellsUp.push_back(cellFaceUp(i));
        }
        for (int p = 0; p < 30; ++p) s.portraits.push_back(isPortraitEnabled(p));
        s.tries = counterValue(0);
        s.words = counterValue(1);
        s.score = counterValue(2);
        s.stage = g.stage;
        s.cancel = menu.commandButton(0)->isEnabled();
        s.next = menu.commandButton(1)->isEnabled();
        s.play = panelShown(Panel::Frame2);
        s.start = panelShown(Panel::Frame1);
        s.message = messageText();
        return s;
    };
    const Snapshot before = take();
    question.answer = false;
    clickCancel();
    EXPECT_EQ(question.asked, 1);
    EXPECT_TRUE(take() == before);
    EXPECT_EQ(g.score, 10);  // "Студент": ten points for the one "К"
    EXPECT_EQ(readPlayersUtf8(database()), storedPlayers());
}

TEST_F(GameEndTest, CancelAnsweredYesWithARecordLeavesTheUnpressedKeysUnderTheNamePanel) {
    // "Студент" holds a stored 2 in row 3; a level just begun reaches it with a hit.
    clickPortrait(0);
    clickContinue();
    clickKey(kLetterK);
    clickCancel();
    EXPECT_TRUE(panelShown(Panel::Frame3));
    // The level is not reset while the name is pending: the stage stays Playing and the pressed
    // key stays off.
    EXPECT_EQ(g.stage, Playing);
    EXPECT_FALSE(menu.letterKey(keyOfCode(kLetterK))->isEnabled());
    EXPECT_TRUE(menu.letterKey(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(isPortraitEnabled(p)) << p;
    // Row 3 is players[2], column 6 is Студент's, and 10 is the score of the one hit. A score of
    // 10 reaches the stored 2 but not the 20 above it.
    EXPECT_EQ(*controller.pendingNameEntry(), (PendingNameEntry{3, 6, 10}));
}

TEST_F(GameEndTest, TheNameBoxTakesTwentyWindows1251CharactersAndStoresThemAsTyped) {
    // A stored 0 for "Студент" in row 3 makes a score of 0 a record there.
    std::vector<Row> players = storedPlayers();
    players[2][6] = "0";
    writePlayersUtf8(database(), players);
    cancelAtStartOfLevel();
    ASSERT_TRUE(panelShown(Panel::Frame3));

    // Two leading spaces, characters windows-1251 lacks, typographic quotes and the numero sign,
    // then twenty "x" to pass the length limit.
    typeName(QStringLiteral("  Ёж 日本 «Щука» №1 ") + QString(20, QLatin1Char('x')));
    // The unencodable characters are dropped, which leaves two spaces side by side. The remaining
    // text counts 16 characters, so only four "x" fit before the limit of 20.
    EXPECT_EQ(menu.nameBox()->text(), QStringLiteral("  Ёж  «Щука» №1 xxxx"));
    pressEnterInName();
    // Stored exactly as typed, leading spaces included; the score column keeps 0, which is the
    // record's score.
    players[2][2] = "  Ёж  «Щука» №1 xxxx";
    players[2][6] = "0";
    EXPECT_EQ(readPlayersUtf8(database()), players);
    EXPECT_EQ(menu.bestPlayersLine(8)->text(), QStringLiteral("  Ёж  «Щука» №1 xxxx - 0"));
}

TEST_F(GameEndTest, MarkupInANameIsShownAsPlainText) {
    std::vector<Row> players = storedPlayers();
    players[2][6] = "0";
    writePlayersUtf8(database(), players);
    cancelAtStartOfLevel();
    typeName(QStringLiteral("<b>Жук</b>"));
    pressEnterInName();
    QLabel* line = menu.bestPlayersLine(8);
    EXPECT_EQ(line->text(), QStringLiteral("<b>Жук</b> - 0"));
    // The label takes the name as plain text, so the tags show literally instead of being
    // rendered.
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
}

TEST_F(GameEndTest, APendingEntryKeepsItsRowColumnAndScoreThroughANewGameAndADifficultyChange) {
    loseAsIntellectualWith20();
    ASSERT_TRUE(panelShown(Panel::Frame3));

    // F2 starts a new game; this leaves the entry open and unlocks the settings.
    pressShortcut(Qt::Key_F2);
    EXPECT_TRUE(panelShown(Panel::Frame3)) << "a new game leaves the entry open";
    ASSERT_TRUE(submenusEnabled(true));
    choose(MenuItem::daun);
    EXPECT_EQ(g.scoreColumn, 7);

    // A game lost without a record in between leaves the entry as it was.
    std::vector<Row> players = storedPlayers();
    // With 50 in row 3 of Даун's column, a score of 0 reaches no row.
    players[2][7] = "50";
    writePlayersUtf8(database(), players);
    cancelAtStartOfLevel();
    EXPECT_EQ(messageText(), QStringLiteral("Проигрыш. Количество набранных очков 0\nПопробуйте ещё раз..."));
    EXPECT_EQ(menu.nameScoreLine()->text(), QStringLiteral("20"));

    menu.nameBox()->setFocus();
    typeName(QStringLiteral("Петя"));
    // The entry goes where it was first placed: row 2, Интеллектуал's column 4, with 20, not into
    // the current difficulty's column.
    pressEnterInName();
    std::vector<Row> expected = players;
    expected[1][0] = "Петя";
    expected[1][4] = "20";
    EXPECT_EQ(readPlayersUtf8(database()), expected);
    EXPECT_EQ(menu.bestPlayersLine(1)->text(), QStringLiteral("Петя - 20"));
}

TEST_F(GameEndTest, ALaterRecordReplacesThePendingEntry) {
    loseAsIntellectualWith20();
    pressShortcut(Qt::Key_F2);
    choose(MenuItem::daun);
    // A stored 0 in row 3 of "Даун": a score of 0 reaches it.
    cancelAtStartOfLevel();
    EXPECT_EQ(menu.nameScoreLine()->text(), QStringLiteral("0"));
    // The new record replaces the pending one: row 3, column 7, score 0.
    EXPECT_EQ(*controller.pendingNameEntry(), (PendingNameEntry{3, 7, 0}));

    menu.nameBox()->setFocus();
    typeName(QStringLiteral("Оля"));
    pressEnterInName();
    // Only the later entry is written: row 2 keeps its 15, and the pending 20 is dropped.
    std::vector<Row> expected = storedPlayers();
    expected[2][3] = "Оля";
    expected[2][7] = "0";
    EXPECT_EQ(readPlayersUtf8(database()), expected);
}

}  // namespace
}  // namespace pelkora::test
