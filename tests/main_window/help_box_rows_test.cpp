// The help box's rows: where a text of a monospaced font wraps.
#include "main_window/help_box_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelkora::test {
namespace {

// Lays the text out at the given width and returns each row's text from its start to its end. A
// break or a blank that the row leaves out of its end shows in no row string.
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
    // All rows are checked at 10 columns. In "blanks past the row hang", "abcdefgh" fills 8
    // columns, so its row shows only the 2 blanks that still fit, and "ijk" starts the next row.
    // In "a long word", a word with no blank is cut hard every 10 characters.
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
    // Writes 5 * kCheckpointStride + 7 lines, ending them in turn with LF and CR LF. The number of
    // rows therefore runs past several multiples of the stride.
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
            // The byte just before the next row's start is the last byte of this row's break,
            // either a LF or the LF of a CR LF. It must still map to this row.
            EXPECT_EQ(rows.rowOf(text, starts[std::size_t(i) + 1] - 1), i) << i;
        }
    }
    EXPECT_TRUE(rows.row(text, rows.count() - 1).last);
}

// 1000 copies of one byte with no blank are cut hard at 64 columns: 15 full rows reach 960, and
// row 15 holds the remaining 40 bytes. The end of the text, position 1000, maps to that last row.
TEST(HelpRows, OneLongLineIsCutIntoFullRows) {
    const std::string text(1000, '\xC6');
    HelpRows rows;
    rows.layOut(text, 64);
    EXPECT_EQ(rows.count(), 16);  // 15 full rows and 40 characters
    EXPECT_EQ(rows.row(text, 15).start, 960u);
    EXPECT_EQ(rows.rowOf(text, 1000), 15);
}

TEST(HelpRows, TabsReachTheNextStopOfTheirRowAndWrapByTheirWidth) {
    struct Case {
        const char* name;
        std::string text;
        int columns;
        std::vector<std::string> rows;
    };
    // Tab stops fall every 8 columns. In "ab\tcdefgh", the tab covers columns 2 to 8, and "cdefgh"
    // would then end at 14, past 10, so the row ends at "ab". At 12 columns, "\t\t\tX" puts the
    // first tab in columns 0 to 8 and would put the second in 8 to 16, so the second starts no row
    // and X begins row 1. At 4 columns, the first tab fills a row alone, and X starts the next
    // row.
    const Case cases[] = {
        {"a tab at the start", "\tX", 10, {"\tX"}},
        {"a tab after two letters", "ab\tX", 10, {"ab\tX"}},
        {"a tab takes the columns up to the stop", "ab\tcdefgh", 10, {"ab", "cdefgh"}},
        {"a word that no longer fits after a tab", "abcdefg\txyz", 10, {"abcdefg", "xyz"}},
        {"a tab that reaches past the row hangs", "abcdefgh\tX", 10, {"abcdefgh", "X"}},
        {"two tabs", "\t\tX", 20, {"\t\tX"}},
        {"two tabs past the row", "\t\tX", 12, {"\t", "X"}},
        {"a tab wider than the row fills it alone", "\tX", 4, {"\t", "X"}},
        {"tabs wider than the row, one by one", "\t\t\tX", 4, {"\t", "X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(c.text, c.columns), c.rows);
    }
}

TEST(HelpRows, ATabsWidthCountsFromTheStartOfItsOwnRow) {
    struct Case {
        const char* name;
        std::string text;
        int row;     // the row that holds the X, at 10 columns
        int column;  // where the X stands in it
    };
    // In "abcdefghijkl\tX", the cut at 10 leaves "kl" in row 1. The tab then runs from column 2 to
    // 8 of that row, so X stands at 8 there. `characterAt` at column 8.5, the middle of X's cell,
    // must give back X's position.
    const Case cases[] = {
        {"\\tX", "\tX", 0, 8},
        {"ab\\tX", "ab\tX", 0, 8},
        {"abcdefg\\tX, the stop right after", "abcdefg\tX", 0, 8},
        {"a tab after a long word's cut", "abcdefghijkl\tX", 1, 8},
        {"a tab after a soft break", "abcdefgh ij\tX", 1, 8},
        {"a tab on a line of its own", "abcdefghijklmnop\r\n\tX", 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpRows rows;
        rows.layOut(c.text, 10);
        const std::size_t x = c.text.find('X');
        ASSERT_EQ(rows.rowOf(c.text, x), c.row);
        const HelpRow row = rows.row(c.text, c.row);
        EXPECT_EQ(HelpRows::columnOf(c.text, row, x), c.column);
        EXPECT_EQ(HelpRows::characterAt(c.text, row, c.column + 0.5), x);
    }
}

TEST(HelpRows, ColumnsMapBackToPositionsInsideATab) {
    const std::string text = "ab\tX";  // the tab covers the columns 2 to 7
    HelpRows rows;
    rows.layOut(text, 20);
    const HelpRow row = rows.row(text, 0);
    struct Case {
        double column;
        std::size_t nearest;    // the caret's place for a click there
        std::size_t character;  // the character a double click there hits
    };
    // The row is a in 0 to 1, b in 1 to 2, the tab in 2 to 8 and X in 8 to 9. `positionNear` picks
    // the nearer edge of the cell that was hit: 0.4 gives 0, 0.6 gives 1, and in the tab, 4.9
    // gives 2 while 5.1, past its middle at 5, gives 3. `characterAt` gives the cell itself: from
    // 2.2 to 7.9 that is the tab at 2. Column -1 gives 0, and column 30 gives 4, the end of the
    // row.
    const Case cases[] = {
        {-1.0, 0, 0}, {0.4, 0, 0}, {0.6, 1, 0}, {2.2, 2, 2}, {4.9, 2, 2},
        {5.1, 3, 2},  {7.9, 3, 2}, {8.4, 3, 3}, {8.6, 4, 3}, {30.0, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(HelpRows::positionNear(text, row, c.column), c.nearest);
        EXPECT_EQ(HelpRows::characterAt(text, row, c.column), c.character);
    }
}

}  // namespace
}  // namespace pelkora::test
