// The letter keys' codes: the capital each key carries, and the key, if any, that carries a code.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "game/game_view.h"
#include "platform/cp1251.h"

namespace pelkora::test {
namespace {

TEST(KeyCode, TheKeysCarryTheCapitalsInOrderLessShortI) {
    std::string carried;
    for (int key = 0; key < kKeyCount; ++key) carried += static_cast<char>(keyCode(key));
    EXPECT_EQ(carried, "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp);
}

struct CodeCase {
    std::string_view letter;  // Windows-1251, one byte
    int key;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << "code " << int(std::uint8_t(c.letter.at(0))); }

class KeyOfCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(KeyOfCodeTest, IsTheKeyThatCarriesTheCodeOrNone) {
    EXPECT_EQ(keyOfCode(static_cast<std::uint8_t>(GetParam().letter.at(0))), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Codes, KeyOfCodeTest,
                         ::testing::Values(
                             // The first and last keys, and the keys on either side of the missing "Й".
                             CodeCase{"А"_cp, 0}, CodeCase{"И"_cp, 8}, CodeCase{"К"_cp, 9},
                             CodeCase{"Я"_cp, kKeyCount - 1},
                             // No key: "Й", "Ё", lower case from the first code past "Я" to the last, other characters.
                             CodeCase{"Й"_cp, -1}, CodeCase{"Ё"_cp, -1}, CodeCase{"ё"_cp, -1}, CodeCase{"а"_cp, -1},
                             CodeCase{"й"_cp, -1}, CodeCase{"я"_cp, -1}, CodeCase{"A", -1}, CodeCase{"-", -1},
                             CodeCase{std::string_view("\0", 1), -1}, CodeCase{"\xBF", -1}));

TEST(KeyOfCode, AnswersEveryCodeWithAKeyThatCarriesItOrNone) {
    int carried = 0;
    for (int code = 0; code < 256; ++code) {
        const int key = keyOfCode(static_cast<std::uint8_t>(code));
        if (key == -1) continue;
        ASSERT_GE(key, 0) << code;
        ASSERT_LT(key, kKeyCount) << code;
        EXPECT_EQ(keyCode(key), code);
        ++carried;
    }
    EXPECT_EQ(carried, kKeyCount);
}

}  // namespace
}  // namespace pelkora::test
