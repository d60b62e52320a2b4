// Moves over the help box's text by word, on Windows-1251 text.
#include "main_window/help_box_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1251.h"

namespace pelkora::test {
namespace {

using namespace help_moves;

// Byte positions:   0 Pelkora, 8 "2", 9 ".", 12 "78", 14 CR LF, 16 Правила, 23 ":", 25 угадай, 32 слово, 37 "!"
const std::string kText = std::string("Pelkora 2.0.78\r\nПравила: угадай слово!"_cp);

// Collects each stop of a word move that starts at `from`, applying `step` again and again. The
// walk ends at the first step that returns the position it was given, and that repeated position
// is not recorded. A step function that keeps moving at the text's edge would never end the walk.
std::vector<std::size_t> walk(std::size_t from, std::size_t (*step)(std::string_view, std::size_t)) {
    std::vector<std::size_t> stops;
    for (std::size_t at = from, next; (next = step(kText, at)) != at; at = next) stops.push_back(next);
    return stops;
}

TEST(HelpMoves, CtrlRightStopsAtTheStartOfEachWordPunctuationAndLine) {
    // Each of "2", ".", "0", ".", "78" is a stop of its own, and so are the CR LF at 14 and the
    // end of the text at 38. The text is 16 bytes of version line and 22 bytes of rules, one byte
    // per Windows-1251 letter.
    EXPECT_EQ(walk(0, nextWordStart), (std::vector<std::size_t>{8, 9, 10, 11, 12, 14, 16, 23, 25, 32, 37, 38}));
}

TEST(HelpMoves, CtrlLeftStopsAtTheStartOfEachWordPunctuationAndLine) {
    // Starting from the end, 38, the walk stops at 0 because a backward step from 0 returns 0.
    EXPECT_EQ(walk(kText.size(), previousWordStart),
              (std::vector<std::size_t>{37, 32, 25, 23, 16, 14, 12, 11, 10, 9, 8, 0}));
}

TEST(HelpMoves, WordMovesHandleBlanksTabsAndLoneBreaks) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t from;
        std::size_t next;
        std::size_t previous;
    };
    // Each case gives the expected forward stop and the expected backward stop from the same
    // `from`. In "ab\r\n  cd" from 6, the backward stop is 4: the blanks that begin a line are a
    // stop, not the "ab" before the break. For a lone CR in "ab\rcd", the CR alone is the word
    // after "ab", so the forward move from 2 stops at 3.
    const Case cases[] = {
        {"from inside a word", "abc def", 1, 4, 0},
        {"from a blank", "abc   def", 4, 6, 0},
        {"tabs and a no-break space are blanks", "ab\t\xA0 cd", 3, 5, 0},
        {"a run of punctuation is one word", "a...b", 1, 4, 0},
        {"other signs belong to the word", "\xAB\xF1\xEB\xEE\xE2\xEE\xBB \xB9 5", 2, 8, 0},
        {"the end of a line", "ab  \ncd", 4, 5, 0},
        {"a lone CR", "ab\rcd", 2, 3, 0},
        {"blanks that begin a line", "ab\r\n  cd", 6, 8, 4},
        {"the end of the text", "ab", 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextWordStart(c.text, c.from), c.next);
        EXPECT_EQ(previousWordStart(c.text, c.from), c.previous);
    }
}

TEST(HelpMoves, ADoubleClickTakesTheRunOfTheCharacterItHits) {
    struct Case {
        std::size_t at;
        std::string word;
    };
    const Case cases[] = {
        {0, "Pelkora"},
        {6, "Pelkora"},
        {7, " "},
        {9, "."},
        {13, "78"},
        {14, ""},
        {15, ""},
        {16, std::string("Правила"_cp)},
        {22, std::string("Правила"_cp)},
        {23, ":"},
        {24, " "},
        {28, std::string("угадай"_cp)},
        {37, "!"},
        {38, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // At 14 and 15, the CR LF, and at 38, the end of the text, the expected span is empty. The
        // check below accepts any span that starts at or before the hit position.
        const Span span = wordAround(kText, c.at);
        EXPECT_LE(span.from, c.at);
        EXPECT_EQ(kText.substr(span.from, span.to - span.from), c.word);
    }
}

}  // namespace
}  // namespace pelkora::test
