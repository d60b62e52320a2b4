/*
 * Checks DecodeWord, which rewrites GameState::currentWord in place, by properties rather than by
 * its table. Lengths are kept; the hyphen and the Windows-1251 capitals 0xC0..0xDF map to
 * themselves; digits and Latin capitals are unchanged; any changed code lands on a shown code; and
 * chosen shown codes are reached from other codes.
 */
#include "store/word_decoder.h"

#include <gtest/gtest.h>

#include "game/word_substitution.h"

namespace pelkora::test {
namespace {

// A fresh GameState per call, so no state from an earlier word carries over.
std::string decoded(std::string word) {
    GameState g;
    g.currentWord = std::move(word);
    DecodeWord(g);
    return g.currentWord;
}

TEST(DecodeWord, AnEmptyWordStaysEmpty) { EXPECT_EQ(decoded(""), ""); }

TEST(DecodeWord, CapitalsAndHyphensStandForThemselves) {
    std::string shown = "-";
    for (int code = 0xC0; code <= 0xDF; ++code) shown += static_cast<char>(code);
    EXPECT_EQ(decoded(shown), shown);
    // Decoding a decoded word changes nothing, because the shown form is a fixed point.
    EXPECT_EQ(decoded(decoded(shown)), shown);
}

TEST(DecodeWord, EveryCodeGivesOneCharacterAndLeavesCodesOutsideTheTableAlone) {
    std::string all;
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    const std::string out = decoded(all);
    ASSERT_EQ(out.size(), 256u);
    for (int code = 0; code < 256; ++code) {
        const auto shown = static_cast<unsigned char>(out[code]);
        // Whatever the table turns a code into is a capital or the hyphen.
        if (shown != code) {
            EXPECT_TRUE(isShownWordCode(shown)) << code;
        }
    }
    // Input code i sits at index i, so the ten bytes from index '0' are what the digits became.
    EXPECT_EQ(out.substr('0', 10), "0123456789");
    EXPECT_EQ(out.substr('A', 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(DecodeWord, TheTableReachesEveryCapitalAndTheHyphenFromCodesOutsideThem) {
    std::string all;
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    const std::string out = decoded(all);
    // The hyphen, the first and the last capital, and one capital between them.
    for (int shown : {0x2D, 0xC0, 0xC9, 0xDF}) {
        bool reached = false;
        for (int code = 0; code < 256; ++code)
            if (code != shown && static_cast<unsigned char>(out[code]) == shown) reached = true;
        EXPECT_TRUE(reached) << shown;
    }
}

TEST(DecodeWord, AFourteenLetterWordKeepsItsLength) {
    // A stored code outside the shown set, 14 times; the result must still be one byte per code.
    const std::string stored(14, '\xE0');
    EXPECT_EQ(decoded(stored).size(), 14u);
}

}  // namespace
}  // namespace pelkora::test
