// The rows of the help box: its text wrapped to a number of columns of a
// monospaced font, found by arithmetic on the Windows-1251 bytes alone.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace pelkora {

struct HelpRow {
    std::size_t start = 0;  // first byte of the row
    std::size_t end = 0;    // the row shows [start, end)
    std::size_t next = 0;   // where the next row starts, past a line break or hanging blanks
    bool last = false;      // no row follows
};

// Rows break at the text's own line breaks (CR LF, LF or CR), at the last
// blank that fits, and inside a word longer than a row. Blanks at a soft
// break hang past the row's end, as in a multi-line text box. A tab reaches
// the next tab stop of its row, so its width depends on where it stands.
class HelpRows {
public:
    // One linear pass over the text. Only every kCheckpointStride-th row's
    // start is kept, so a text of empty lines costs a fraction of its size.
    void layOut(std::string_view text, int columns);

    int count() const { return count_; }
    int columns() const { return columns_; }
    // The row with that index, walked from the checkpoint before it.
    HelpRow row(std::string_view text, int index) const;
    // The index of the row that holds a byte position (the end of the text included).
    int rowOf(std::string_view text, std::size_t position) const;

    // The row that starts at start.
    static HelpRow rowAt(std::string_view text, std::size_t start, int columns);

    // The columns a character takes when it stands at a column of its row.
    static int widthAt(char c, int column) { return c == '\t' ? kTabStop - column % kTabStop : 1; }
    // The column at which a position of the row is shown; positions past
    // the row's end (its hanging blanks) stand at its end.
    static int columnOf(std::string_view text, const HelpRow& row, std::size_t position);
    // The position nearest to a column of the row, which may fall inside a tab.
    static std::size_t positionNear(std::string_view text, const HelpRow& row, double column);
    // The character that covers a column of the row, or the row's end past it.
    static std::size_t characterAt(std::string_view text, const HelpRow& row, double column);

    static constexpr int kCheckpointStride = 32;
    static constexpr int kTabStop = 8;

private:
    std::vector<std::size_t> checkpoints_;
    int count_ = 0;
    int columns_ = 1;
};

}  // namespace pelkora
