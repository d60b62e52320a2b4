#include "main_window/help_box_rows.h"

#include <algorithm>
#include <array>

#include "main_window/help_box_moves.h"

namespace pelkora {
namespace {

using help_moves::isLineBreak;
using help_moves::stepRight;  // past a line break, CR LF at once

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The bytes that end a row's plain run: a line break, or a tab that counts columns from there on.
constexpr std::array<bool, 256> kBreakOrTab = [] {
    std::array<bool, 256> table{};
    table['\r'] = table['\n'] = table['\t'] = true;
    return table;
}();

}  // namespace

HelpRow HelpRows::rowAt(std::string_view text, std::size_t start, int columns) {
    const std::size_t n = text.size();
    columns = std::max(columns, 1);
    // Every character takes a column at least, so only the bytes the row can
    // hold are looked at and one long line costs no more per row than a short
    // one. Up to the first tab a byte is a column; after it columns are counted.
    const std::size_t window = std::min(n, start + std::size_t(columns));
    std::size_t limit = start;
    while (limit < window && !kBreakOrTab[static_cast<unsigned char>(text[limit])]) ++limit;
    for (int column = int(limit - start); limit < window; ++limit) {
        if (isLineBreak(text[limit])) return {start, limit, stepRight(text, limit), false};
        const int width = widthAt(text[limit], column);
        if (column + width > columns) break;
        column += width;
    }
    if (limit == start && limit < n) ++limit;  // a tab wider than the row fills it alone
    if (limit == n) return {start, n, n, true};
    if (isLineBreak(text[limit])) return {start, limit, stepRight(text, limit), false};
    std::size_t blank = limit;
    while (blank > start && !isBlank(text[blank])) --blank;
    if (blank == start) return {start, limit, limit, false};  // a word longer than the row
    std::size_t next = blank;
    while (next < n && isBlank(text[next])) ++next;
    if (next == n) return {start, blank, n, true};
    if (isLineBreak(text[next])) next = stepRight(text, next);
    return {start, blank, next, false};
}

int HelpRows::columnOf(std::string_view text, const HelpRow& row, std::size_t position) {
    int column = 0;
    for (std::size_t i = row.start; i < std::min(position, row.end); ++i) column += widthAt(text[i], column);
    return column;
}

std::size_t HelpRows::positionNear(std::string_view text, const HelpRow& row, double column) {
    int at = 0;
    for (std::size_t i = row.start; i < row.end; ++i) {
        const int width = widthAt(text[i], at);
        if (column < at + width / 2.0) return i;
        at += width;
    }
    return row.end;
}

std::size_t HelpRows::characterAt(std::string_view text, const HelpRow& row, double column) {
    int at = 0;
    for (std::size_t i = row.start; i < row.end; ++i) {
        at += widthAt(text[i], at);
        if (column < at) return i;
    }
    return row.end;
}

void HelpRows::layOut(std::string_view text, int columns) {
    columns_ = std::max(columns, 1);
    checkpoints_.clear();
    count_ = 0;
    std::size_t start = 0;
    for (;;) {
        if (count_ % kCheckpointStride == 0) checkpoints_.push_back(start);
        ++count_;
        const HelpRow r = rowAt(text, start, columns_);
        if (r.last) break;
        start = r.next;
    }
}

HelpRow HelpRows::row(std::string_view text, int index) const {
    index = std::clamp(index, 0, count_ - 1);
    HelpRow r = rowAt(text, checkpoints_[std::size_t(index / kCheckpointStride)], columns_);
    for (int i = 0; i < index % kCheckpointStride; ++i) r = rowAt(text, r.next, columns_);
    return r;
}

int HelpRows::rowOf(std::string_view text, std::size_t position) const {
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), position);
    const auto checkpoint = after == checkpoints_.begin() ? after : after - 1;
    int index = int(checkpoint - checkpoints_.begin()) * kCheckpointStride;
    HelpRow r = rowAt(text, *checkpoint, columns_);
    while (!r.last && position >= r.next) {
        r = rowAt(text, r.next, columns_);
        ++index;
    }
    return index;
}

}  // namespace pelkora
