/*
 * Checks the Windows-1251 conversions: the _cp literal, and the cp1251 functions to and from UTF-8
 * and UTF-16.
 */
#include "platform/cp1251.h"

#include <gtest/gtest.h>

namespace pelkora::test {
namespace {

TEST(Cp1251, CapitalsAreTheCodes192To223) {
    EXPECT_EQ("АБВ"_cp, std::string_view("\xC0\xC1\xC2"));
    EXPECT_EQ("Я"_cp, std::string_view("\xDF"));
    EXPECT_EQ("Й"_cp, std::string_view("\xC9"));
    EXPECT_EQ("Ёё"_cp, std::string_view("\xA8\xB8"));
    EXPECT_EQ("-"_cp, std::string_view("-"));
}

// Each of the 255 other single bytes must come back unchanged through both encodings.
TEST(Cp1251, EveryByteRoundTripsThroughUtf8AndUtf16) {
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) continue;  // the one byte with no character
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(one)), one) << b;
        EXPECT_EQ(cp1251::fromUtf16(cp1251::toUtf16(one)), one) << b;
    }
}

// Characters outside the code page, a cut-off sequence and invalid UTF-8 must yield no value
// rather than a substitute. The last check requires the runtime conversion and the _cp literal to
// agree.
TEST(Cp1251, CharactersItCannotHoldAreRefused) {
    EXPECT_FALSE(cp1251::fromUtf8("日本").has_value());
    EXPECT_FALSE(cp1251::fromUtf8("\xC3").has_value());  // truncated sequence
    EXPECT_FALSE(cp1251::fromUtf8("\xFF\xFE").has_value());
    EXPECT_FALSE(cp1251::fromUtf16(u"\u00E9").has_value());
    EXPECT_EQ(cp1251::fromUtf8("Привет, мир!"), std::string("Привет, мир!"_cp));
}

}  // namespace
}  // namespace pelkora::test
