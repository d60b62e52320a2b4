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

std::vector<Row> StoredPlayers() {
    return {
        Row{"Аня", "Боря", "Вера", "Гена", "1000", "300", "200", "500"},
        Row{"Даша", "Егор", "Жора", "Зоя", "15", "30", "20", "400"},
        Row{"Инна", "Костя", "Лида", "Миша", "5", "3", "2", "0"},
    };
}

class GameEndTest : public PlayTest {
protected:
    GameEndTest() {
        WriteWordsUtf8(database(), "WorkCity", {"КОТ"});
        WritePlayersUtf8(database(), StoredPlayers());
    }

    // "Интеллектуал", level 0: one word, three tries; "К" scores 20, then the
    // misses use the tries up.
    void LoseAsIntellectualWith20() {
        Choose(MenuItem::vundr);
        ClickPortrait(0);
        ClickContinue();
        ClickKey(kLetterK);
        ASSERT_EQ(Counter(2), 20);
        LoseByMisses();
    }

    // The cancel button answered Yes right after a level has started.
    void CancelAtStartOfLevel() {
        ClickPortrait(0);
        ClickContinue();
        question.answer = true;
        ClickCancel();
    }

    // Whether the name panel lies over the letter key at its place in the window.
    bool NamePanelCovers(QPushButton* key) {
        const QPoint centre = key->mapTo(&menu, key->rect().center());
        QWidget* top = menu.childAt(centre);
        return top && (top == menu.panel(Panel::Frame3) || menu.panel(Panel::Frame3)->isAncestorOf(top));
    }
};

TEST_F(GameEndTest, ALostGameThatReachesTheTableWritesTheNameIntoItsRow) {
    LoseAsIntellectualWith20();
    // 20 reaches the stored 15 and 5: the second row.
    EXPECT_TRUE(Shown(Panel::Frame3));
    EXPECT_TRUE(menu.nameBox()->isEnabled());
    EXPECT_TRUE(menu.nameBox()->hasFocus());
    EXPECT_EQ(menu.nameScoreLine()->text(), QStringLiteral("20"));
    EXPECT_EQ(Message(), QStringLiteral("Вы набрали рекордное число очков\nВаше имя будет занесено в список лучших"));
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    for (int key : {0, 15, 30}) EXPECT_TRUE(NamePanelCovers(menu.letterKey(key))) << key;
    EXPECT_TRUE(SubmenusEnabled(false));

    TypeName(QStringLiteral("Вася"));
    EXPECT_EQ(ReadPlayersUtf8(database()), StoredPlayers()) << "a key before Enter changes no row";
    PressEnterInName();

    std::vector<Row> expected = StoredPlayers();
    expected[1][0] = "Вася";
    expected[1][4] = "20";
    EXPECT_EQ(ReadPlayersUtf8(database()), expected);

    // The best-players panel shows it over the start panel of a new game.
    EXPECT_TRUE(Shown(Panel::Frame4));
    EXPECT_FALSE(Shown(Panel::Frame3));
    EXPECT_EQ(menu.bestPlayersLine(1)->text(), QStringLiteral("Вася - 20"));
    EXPECT_EQ(menu.bestPlayersLine(0)->text(), QStringLiteral("Аня - 1000"));
    EXPECT_EQ(menu.bestPlayersLine(8)->text(), QStringLiteral("Лида - 2"));
    EXPECT_TRUE(menu.nameBox()->text().isEmpty());
    EXPECT_FALSE(menu.nameBox()->isEnabled());
    EXPECT_TRUE(menu.closeButton(0)->hasFocus());
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(PortraitEnabled(p)) << p;
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(Counter(2), 0);
    EXPECT_EQ(g.recordPosition, 4);
    EXPECT_TRUE(SubmenusEnabled(true));
    EXPECT_TRUE(Shown(Panel::Frame1));
    EXPECT_EQ(Message(), QStringLiteral("Выберете девушку"));
    EXPECT_FALSE(g.database) << "no database stays open after the entry";
    EXPECT_FALSE(controller.pendingNameEntry());

    Click(menu.closeButton(0));
    for (int p = 0; p < 30; ++p) EXPECT_TRUE(PortraitEnabled(p)) << p;
}

TEST_F(GameEndTest, ALostGameThatDoesNotReachTheTableReportsTheLossAndResets) {
    std::vector<Row> players = StoredPlayers();
    for (Row& row : players) row[4] = "1000";
    WritePlayersUtf8(database(), players);

    LoseAsIntellectualWith20();
    EXPECT_EQ(Message(), QStringLiteral("Проигрыш. Количество набранных очков 20\nПопробуйте ещё раз..."));
    EXPECT_FALSE(Shown(Panel::Frame3));
    EXPECT_TRUE(Shown(Panel::Frame1));
    EXPECT_FALSE(Shown(Panel::Frame2));
    EXPECT_EQ(Counter(2), 0);
    EXPECT_EQ(g.stage, Choosing);
    EXPECT_TRUE(AllKeysEnabled(false));
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    for (int p = 0; p < 10; ++p) EXPECT_TRUE(PortraitEnabled(p) && PortraitShown(p)) << p;
    EXPECT_TRUE(SubmenusEnabled(true));
    EXPECT_EQ(ReadPlayersUtf8(database()), players);
}

TEST_F(GameEndTest, CancelAnsweredNoChangesNothing) {
    ClickPortrait(0);
    ClickContinue();
    ClickKey(kLetterK);
    ClickKey(223);  // a miss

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
            s.cells.push_back(CellLetter(i) + (menu.cell(i)->isHidden() ? "" : "*"));
            s.cellsUp.push_back(FaceUp(i));
        }
        for (int p = 0; p < 30; ++p) s.portraits.push_back(PortraitEnabled(p));
        s.tries = Counter(0);
        s.words = Counter(1);
        s.score = Counter(2);
        s.stage = g.stage;
        s.cancel = menu.commandButton(0)->isEnabled();
        s.next = menu.commandButton(1)->isEnabled();
        s.play = Shown(Panel::Frame2);
        s.start = Shown(Panel::Frame1);
        s.message = Message();
        return s;
    };
    const Snapshot before = take();
    question.answer = false;
    ClickCancel();
    EXPECT_EQ(question.asked, 1);
    EXPECT_TRUE(take() == before);
    EXPECT_EQ(g.score, 10);  // "Студент": ten points for the one "К"
    EXPECT_EQ(ReadPlayersUtf8(database()), StoredPlayers());
}

TEST_F(GameEndTest, CancelAnsweredYesWithARecordLeavesTheUnpressedKeysUnderTheNamePanel) {
    // "Студент" holds a stored 2 in row 3; a level just begun reaches it with a hit.
    ClickPortrait(0);
    ClickContinue();
    ClickKey(kLetterK);
    ClickCancel();
    EXPECT_TRUE(Shown(Panel::Frame3));
    EXPECT_EQ(g.stage, Playing);
    EXPECT_FALSE(menu.letterKey(keyOfCode(kLetterK))->isEnabled());
    EXPECT_TRUE(menu.letterKey(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(0)->isEnabled());
    EXPECT_FALSE(menu.commandButton(1)->isEnabled());
    for (int p = 0; p < 30; ++p) EXPECT_FALSE(PortraitEnabled(p)) << p;
    EXPECT_EQ(*controller.pendingNameEntry(), (PendingNameEntry{3, 6, 10}));
}

TEST_F(GameEndTest, TheNameBoxTakesTwentyWindows1251CharactersAndStoresThemAsTyped) {
    // A stored 0 for "Студент" in row 3 makes a score of 0 a record there.
    std::vector<Row> players = StoredPlayers();
    players[2][6] = "0";
    WritePlayersUtf8(database(), players);
    CancelAtStartOfLevel();
    ASSERT_TRUE(Shown(Panel::Frame3));

    TypeName(QStringLiteral("  Ёж 日本 «Щука» №1 ") + QString(20, QLatin1Char('x')));
    EXPECT_EQ(menu.nameBox()->text(), QStringLiteral("  Ёж  «Щука» №1 xxxx"));
    PressEnterInName();
    players[2][2] = "  Ёж  «Щука» №1 xxxx";
    players[2][6] = "0";
    EXPECT_EQ(ReadPlayersUtf8(database()), players);
    EXPECT_EQ(menu.bestPlayersLine(8)->text(), QStringLiteral("  Ёж  «Щука» №1 xxxx - 0"));
}

TEST_F(GameEndTest, MarkupInANameIsShownAsPlainText) {
    std::vector<Row> players = StoredPlayers();
    players[2][6] = "0";
    WritePlayersUtf8(database(), players);
    CancelAtStartOfLevel();
    TypeName(QStringLiteral("<b>Жук</b>"));
    PressEnterInName();
    QLabel* line = menu.bestPlayersLine(8);
    EXPECT_EQ(line->text(), QStringLiteral("<b>Жук</b> - 0"));
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
}

TEST_F(GameEndTest, APendingEntryKeepsItsRowColumnAndScoreThroughANewGameAndADifficultyChange) {
    LoseAsIntellectualWith20();
    ASSERT_TRUE(Shown(Panel::Frame3));

    PressShortcut(Qt::Key_F2);
    EXPECT_TRUE(Shown(Panel::Frame3)) << "a new game leaves the entry open";
    ASSERT_TRUE(SubmenusEnabled(true));
    Choose(MenuItem::daun);
    EXPECT_EQ(g.scoreColumn, 7);

    // A game lost without a record in between leaves the entry as it was.
    std::vector<Row> players = StoredPlayers();
    players[2][7] = "50";
    WritePlayersUtf8(database(), players);
    CancelAtStartOfLevel();
    EXPECT_EQ(Message(), QStringLiteral("Проигрыш. Количество набранных очков 0\nПопробуйте ещё раз..."));
    EXPECT_EQ(menu.nameScoreLine()->text(), QStringLiteral("20"));

    menu.nameBox()->setFocus();
    TypeName(QStringLiteral("Петя"));
    PressEnterInName();
    std::vector<Row> expected = players;
    expected[1][0] = "Петя";
    expected[1][4] = "20";
    EXPECT_EQ(ReadPlayersUtf8(database()), expected);
    EXPECT_EQ(menu.bestPlayersLine(1)->text(), QStringLiteral("Петя - 20"));
}

TEST_F(GameEndTest, ALaterRecordReplacesThePendingEntry) {
    LoseAsIntellectualWith20();
    PressShortcut(Qt::Key_F2);
    Choose(MenuItem::daun);
    // A stored 0 in row 3 of "Даун": a score of 0 reaches it.
    CancelAtStartOfLevel();
    EXPECT_EQ(menu.nameScoreLine()->text(), QStringLiteral("0"));
    EXPECT_EQ(*controller.pendingNameEntry(), (PendingNameEntry{3, 7, 0}));

    menu.nameBox()->setFocus();
    TypeName(QStringLiteral("Оля"));
    PressEnterInName();
    std::vector<Row> expected = StoredPlayers();
    expected[2][3] = "Оля";
    expected[2][7] = "0";
    EXPECT_EQ(ReadPlayersUtf8(database()), expected);
}

}  // namespace
}  // namespace pelkora::test
