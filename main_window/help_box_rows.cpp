#include "main_window/help_box_rows.h"

#include <algorithm>

namespace pelkora {
namespace {

bool isBreak(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The position behind the line break at i: CR LF counts as one break.
std::size_t afterBreak(std::string_view text, std::size_t i) {
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? i + 2 : i + 1;
}

}  // namespace

HelpRow HelpRows::rowAt(std::string_view text, std::size_t start, int columns) {
    const std::size_t n = text.size();
    const std::size_t limit = std::min(n, start + std::size_t(std::max(columns, 1)));
    // Only the bytes the row can hold are looked at, so one long line costs
    // no more per row than a short one.
    for (std::size_t i = start; i < limit; ++i)
        if (isBreak(text[i])) return {start, i, afterBreak(text, i), false};
    if (limit == n) return {start, n, n, true};
    if (isBreak(text[limit])) return {start, limit, afterBreak(text, limit), false};
    std::size_t blank = limit;
    while (blank > start && !isBlank(text[blank])) --blank;
    if (blank == start) return {start, limit, limit, false};  // a word longer than the row
    std::size_t next = blank;
    while (next < n && isBlank(text[next])) ++next;
    if (next == n) return {start, blank, n, true};
    if (isBreak(text[next])) next = afterBreak(text, next);
    return {start, blank, next, false};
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
