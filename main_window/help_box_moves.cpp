/*
 * Moves a byte position over a Windows-1251 string by one character or by one word, and finds the
 * run a double click selects. Each function treats positions past the end as the end and returns a
 * position in [0, text.size()]. Words come from a table that sorts every byte value into one of
 * four kinds; a run is a stretch of bytes of the same kind, and a line break is never part of a
 * run.
 */
#include "main_window/help_box_moves.h"

#include <algorithm>
#include <array>

namespace pelkora::help_moves {
namespace {

enum class Kind : unsigned char { word, punctuation, blank, lineBreak };

// The punctuation that QTextEdit treats as a word of its own.
constexpr std::string_view kPunctuation = ".,?!@#$:;-<>[](){}=/+%&^*'\"`~|";
constexpr unsigned char kNoBreakSpace = 0xA0;

// Built at compile time; every byte starts as a word character, so bytes above 0x7F are word
// characters unless marked otherwise.
constexpr std::array<Kind, 256> kKinds = [] {
    std::array<Kind, 256> kinds{};
    kinds.fill(Kind::word);
    for (const char c : kPunctuation) kinds[static_cast<unsigned char>(c)] = Kind::punctuation;
    for (const unsigned char c : {static_cast<unsigned char>(' '), static_cast<unsigned char>('\t'), kNoBreakSpace})
        kinds[c] = Kind::blank;
    kinds['\r'] = kinds['\n'] = Kind::lineBreak;
    return kinds;
}();

Kind kindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }

}  // namespace

std::size_t stepRight(std::string_view text, std::size_t position) {
    if (position >= text.size()) return text.size();
    // A lone CR or LF is one step; a CR followed by LF is crossed as a pair.
    const bool crLf = text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n';
    return position + (crLf ? 2 : 1);
}

std::size_t stepLeft(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    if (position == 0) return 0;
    const bool crLf = position >= 2 && text[position - 1] == '\n' && text[position - 2] == '\r';
    return position - (crLf ? 2 : 1);
}

// For "ab, cd", from 0 it stops at 2 before the comma, and from 2 it passes the comma and the
// blank to 4.
std::size_t nextWordStart(std::string_view text, std::size_t position) {
    const std::size_t n = text.size();
    if (position >= n) return n;
    const Kind kind = kindOf(text[position]);
    // Standing on a line break it only crosses that break, so each line end is a stop of its own.
    if (kind == Kind::lineBreak) return stepRight(text, position);
    // Starting on a blank only the blanks are skipped; the run skip is for word or punctuation
    // starts.
    if (kind != Kind::blank)
        while (position < n && kindOf(text[position]) == kind) ++position;
    while (position < n && kindOf(text[position]) == Kind::blank) ++position;
    return position;
}

// For "ab  cd", from 6 it goes back to 4; from 4 it skips the blanks to 2 and then the word back
// to 0.
std::size_t previousWordStart(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    if (position == 0) return 0;
    // Right after a line break it only steps back over that break.
    if (kindOf(text[position - 1]) == Kind::lineBreak) return stepLeft(text, position);
    while (position > 0 && kindOf(text[position - 1]) == Kind::blank) --position;
    if (position == 0) return 0;
    const Kind kind = kindOf(text[position - 1]);
    if (kind == Kind::lineBreak) return position;  // blanks that begin a line
    while (position > 0 && kindOf(text[position - 1]) == kind) --position;
    return position;
}

Span wordAround(std::string_view text, std::size_t position) {
    // Past the end or on a line break the span is empty at the position.
    if (position >= text.size() || kindOf(text[position]) == Kind::lineBreak) return {position, position};
    const Kind kind = kindOf(text[position]);
    // The span grows both ways over bytes of the same kind: for "ab, cd", position 1 gives {0, 2}
    // and position 3, the blank, gives {3, 4}.
    Span span{position, position};
    while (span.from > 0 && kindOf(text[span.from - 1]) == kind) --span.from;
    while (span.to < text.size() && kindOf(text[span.to]) == kind) ++span.to;
    return span;
}

}  // namespace pelkora::help_moves
