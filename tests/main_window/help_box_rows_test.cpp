// The help box's rows: where a text of a monospaced font wraps.
#include "main_window/help_box_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelkora::test {
namespace {

std::vector<std::string> rowsOf(const std::string& text, int columns) {
    HelpRows rows;
    rows.layOut(text, columns);
    std::vector<std::string> shown;
    for (int i = 0; i < rows.count(); ++i) {
        const HelpRow r = rows.row(text, i);
        shown.push_back(text.substr(r.start, r.end - r.start));
    }
    return shown;
}

TEST(HelpRows, WrapAtTheLastBlankThatFitsAndKeepTheTextsOwnBreaks) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> rows;  // at 10 columns
    };
    const Case cases[] = {
        {"empty", "", {""}},
        {"short", "abc", {"abc"}},
        {"ends with a break", "abc\r\n", {"abc", ""}},
        {"CR LF, LF and a lone CR", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines", "\r\n\r\nx", {"", "", "x"}},
        {"words", "hello world again", {"hello", "world", "again"}},
        {"exactly a row", "0123456789", {"0123456789"}},
        {"a blank just past the row", "0123456789 next", {"0123456789", "next"}},
        {"a break just past the row", "0123456789\r\nx", {"0123456789", "x"}},
        {"a long word", "abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {"a long word after a short one", "ab cdefghijklmnop", {"ab", "cdefghijkl", "mnop"}},
        {"blanks at a soft break", "abc      def", {"abc     ", "def"}},
        {"blanks past the row hang", "abcdefgh      ijk", {"abcdefgh  ", "ijk"}},
        {"blanks past the row before a break", "abcdefgh      \r\nx", {"abcdefgh  ", "x"}},
        {"blanks past the row to the end", "abcdefghi    ", {"abcdefghi "}},
        {"indented", "  Norma  - x", {"  Norma  -", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(c.text, 10), c.rows);
    }
}

TEST(HelpRows, FindTheRowOfEveryPositionPastTheCheckpoints) {
    // Rows of one to three letters, so that rows do not line up with the checkpoints.
    std::string text;
    std::vector<std::size_t> starts;
    for (int i = 0; i < 5 * HelpRows::kCheckpointStride + 7; ++i) {
        starts.push_back(text.size());
        text += std::string(std::size_t(1 + i % 3), 'a') + (i % 2 ? "\r\n" : "\n");
    }
    starts.push_back(text.size());  // the empty last row
    HelpRows rows;
    rows.layOut(text, 10);
    ASSERT_EQ(rows.count(), int(starts.size()));
    for (int i = 0; i < rows.count(); ++i) {
        EXPECT_EQ(rows.row(text, i).start, starts[std::size_t(i)]) << i;
        EXPECT_EQ(rows.rowOf(text, starts[std::size_t(i)]), i) << i;
        if (i + 1 < rows.count()) {
            EXPECT_EQ(rows.rowOf(text, starts[std::size_t(i) + 1] - 1), i) << i;
        }
    }
    EXPECT_TRUE(rows.row(text, rows.count() - 1).last);
}

TEST(HelpRows, OneLongLineIsCutIntoFullRows) {
    const std::string text(1000, '\xC6');
    HelpRows rows;
    rows.layOut(text, 64);
    EXPECT_EQ(rows.count(), 16);  // 15 full rows and 40 characters
    EXPECT_EQ(rows.row(text, 15).start, 960u);
    EXPECT_EQ(rows.rowOf(text, 1000), 15);
}

}  // namespace
}  // namespace pelkora::test
