// The builder refuses sources it must not deliver, and says where.
#include <gtest/gtest.h>

#include "game/database_layout.h"
#include "game/game_files.h"
#include "game/settings_tables.h"
#include "platform/cp1251.h"
#include "store/word_decoder.h"
#include "tests/platform/error_text.h"
#include "tests/support/game_folder.h"
#include "tools/dbbuilder/build_error.h"
#include "tools/dbbuilder/game_database_file.h"
#include "tools/dbbuilder/help_file.h"
#include "tools/dbbuilder/players_list.h"
#include "tools/dbbuilder/word_encoder.h"
#include "tools/dbbuilder/word_list.h"

namespace pelkora::builder {
namespace {

// Runs build and returns the text of the BuildError it throws, so each case can look for the
// file:line prefix and the reason in it.
std::string refusal(const std::function<void()>& build) { return test::errorText<BuildError>(build); }

TEST(WordList, AcceptsCapitalsHyphensAndShortToLongWords) {
    // CRLF and LF endings both work and the final newline adds no empty word; the words are
    // expected in Windows-1251, from three characters up to fourteen with a hyphen.
    const auto words = parseWordList("ОМСК\nЮЖНО-САХАЛИНСК\nЙЕМЕН\r\nУФА\n", "t.txt");
    EXPECT_EQ(words, (std::vector<std::string>{std::string("ОМСК"_cp), std::string("ЮЖНО-САХАЛИНСК"_cp),
                                               std::string("ЙЕМЕН"_cp), std::string("УФА"_cp)}));
}

TEST(WordList, RefusesABadWordNamingItsLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each message starts with the file name and the 1-based line of the fault: a one-letter and a
    // 24-letter word are both refused, and a repeat names the earlier line it copies.
    for (const Case c :
         {Case{"ОМСК\nОРЁЛ\n", "t.txt:2: the letter Ё"}, Case{"ОМСК\nТУЛА\nОмск\n", "t.txt:3: a lower-case"},
          Case{"НОВЫЙ УРЕНГОЙ\n", "t.txt:1: a blank"}, Case{"ОМСК\n\nТУЛА\n", "t.txt:2: empty line"},
          Case{"Я\n", "t.txt:1: 1 characters"}, Case{"ПЕТРОПАВЛОВСК-КАМЧАТСКИЙ\n", "t.txt:1: 24 characters"},
          Case{"OMSK\n", "t.txt:1: a character other"}, Case{"ТУЛА\nОМСК\nТУЛА\n", "t.txt:3: repeats line 1"},
          Case{"ТУЛА\n\xFF\n", "t.txt:2: not UTF-8"}}) {
        EXPECT_NE(refusal([&] { parseWordList(c.text, "t.txt"); }).find(c.says), std::string::npos) << c.text;
    }
}

TEST(WordEncoder, EveryLetterAndTheHyphenChangeAndDecodeBack) {
    std::string shown = "-";
    // Codes 0xC0 to 0xDF are the 32 capital letters of Windows-1251, so with the hyphen the word
    // holds 33 characters.
    for (int code = 0xC0; code <= 0xDF; ++code) shown += static_cast<char>(code);
    const std::string stored = encodeWord(shown);
    ASSERT_EQ(stored.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NE(stored[i], shown[i]);
        // Stored codes must come back unchanged through UTF-8 in the database.
        EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(stored.substr(i, 1))), stored.substr(i, 1));
    }
    // DecodeWord works in place on a GameState's currentWord, so the encoded word is put there and
    // must come back as the shown one.
    GameState g;
    g.currentWord = stored;
    DecodeWord(g);
    EXPECT_EQ(g.currentWord, shown);
}

TEST(PlayersList, RefusesAnythingButThreeRowsBestFirst) {
    const std::string good = "# note\nА;Б;В;Г;30;30;30;30\nД;Е;Ж;З;20;20;30;10\n\nИ;К;Л;М;10;10;0;10\n";
    EXPECT_EQ(parsePlayers(good, "p").size(), 3u);
    struct Case {
        std::string text;
        std::string says;
    };
    const std::string rows = std::to_string(kPlayersRows);
    for (const Case& c : {Case{"А;Б;В;Г;1;1;1;1\nА;Б;В;Г;1;1;1;1\n", "p:2: fewer than " + rows + " rows"},
                          Case{good + "Н;О;П;Р;0;0;0;0\n", "p:6: more than " + rows + " rows"},
                          Case{"А;Б;В;Г;1;1;1\n", "p:1: not " + std::to_string(kNameToScore) + " names"},
                          Case{"А;Б;В;Г;1;x;1;1\n", "p:1: a score that is not"},
                          Case{"А;Б;В;Г;1;1;1;1\nА;Б;В;Г;1;1;2;1\n", "p:2: a score above"},
                          Case{"АБВГДЕЖЗИКЛМНОПРСТУФХ;Б;В;Г;1;1;1;1\n",
                               "p:1: a name longer than " + std::to_string(kPlayersNameLength) + " characters"}}) {
        EXPECT_NE(refusal([&] { parsePlayers(c.text, "p"); }).find(c.says), std::string::npos) << c.text;
    }
}

TEST(HelpFile, BecomesWindows1251WithCrLfAndRefusesWhatItCannotHold) {
    // Each LF becomes CRLF, text with no final newline gets none added, and a character
    // Windows-1251 cannot hold is refused with its line.
    EXPECT_EQ(helpTextToCp1251("Игра\n\nF1 - справка\n", "h"), std::string("Игра\r\n\r\nF1 - справка\r\n"_cp));
    EXPECT_EQ(helpTextToCp1251("без конца", "h"), std::string("без конца"_cp));
    EXPECT_NE(refusal([] { helpTextToCp1251("строка\nсмайлик ☺\n", "h"); }).find("h:2:"), std::string::npos);
}

TEST(HelpFile, TakesLinesUpToTheLimitInCharactersAndRefusesALongerOneNamingIt) {
    // Cyrillic letters take two bytes in the source and one in the box.
    const std::string full(kHelpLineLimit, 'x');
    std::string cyrillic;
    for (std::size_t i = 0; i < kHelpLineLimit; ++i) cyrillic += "ж";
    // Two lines of exactly kHelpLineLimit characters, each followed by CRLF, give 2 *
    // (kHelpLineLimit + 2) bytes.
    EXPECT_EQ(helpTextToCp1251(full + "\n" + cyrillic + "\n", "h").size(), 2 * (kHelpLineLimit + 2));

    const std::string says = refusal([&] { helpTextToCp1251("КАК ИГРАТЬ\n\n" + cyrillic + "ж\nконец\n", "h"); });
    EXPECT_NE(says.find("h:3:"), std::string::npos) << says;
    EXPECT_NE(says.find(std::to_string(kHelpLineLimit + 1)), std::string::npos) << says;
    EXPECT_NE(refusal([&] { helpTextToCp1251(full + " ", "h"); }).find("h:1:"), std::string::npos);
}

TEST(CountsHeader, WritesTheCountsInTheOrderOfTheThemesAndRefusesAnyOther) {
    std::vector<ThemeWords> themes;
    std::string inOrder;
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        // Theme i gets i + 2 words, so each count in the header is distinct and tied to its theme.
        themes.push_back({kThemes[i].wordTable, kThemes[i].workTable, std::vector<std::string>(i + 2, "X")});
        inOrder += "    " + std::to_string(i + 2) + ",  // " + std::string(kThemes[i].wordTable) + "\n";
    }
    EXPECT_NE(countsHeader(themes).find("kExpectedWordCounts{\n" + inOrder + "};"), std::string::npos)
        << countsHeader(themes);
    // Two themes out of order are refused, and then again with the last theme gone as well.
    std::swap(themes[0], themes[1]);
    EXPECT_NE(refusal([&] { countsHeader(themes); }).find("follow the themes"), std::string::npos);
    themes.pop_back();
    EXPECT_NE(refusal([&] { countsHeader(themes); }).find("follow the themes"), std::string::npos);
}

// installIfMissing returns false and leaves an existing file alone, copies the pristine database
// where none exists, and leaves no .building file beside it.
TEST(Install, NeverReplacesThePlayersDatabase) {
    test::GameFolder folder;
    const auto player = folder.file(kDatabaseName);
    std::filesystem::resize_file(player, 0);  // whatever the player's file holds stays
    EXPECT_FALSE(installIfMissing(test::GameFolder::pristineDatabase(), player));
    EXPECT_EQ(std::filesystem::file_size(player), 0u);
    const auto fresh = folder.file("fresh.mdb");
    EXPECT_TRUE(installIfMissing(test::GameFolder::pristineDatabase(), fresh));
    EXPECT_EQ(test::GameFolder::bytesOf(fresh), test::GameFolder::bytesOf(test::GameFolder::pristineDatabase()));
    EXPECT_FALSE(std::filesystem::exists(folder.file(".fresh.mdb.building")));
}

}  // namespace
}  // namespace pelkora::builder
