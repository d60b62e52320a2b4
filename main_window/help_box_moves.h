// Moves over the help box's Windows-1251 text by character and by word, as
// the desktop's text boxes make them. A CR LF line break is one character.
// Words are found as QTextEdit finds them: a run of ASCII punctuation is a
// word of its own, blanks (space, tab, no-break space) lie between words,
// and every other character, Cyrillic letters and digits among them, makes
// up words; a line break ends every run.
#pragma once

#include <cstddef>
#include <string_view>

namespace pelkora::help_moves {

inline bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// The position one character on or back; the ends of the text stay put.
std::size_t stepRight(std::string_view text, std::size_t position);
std::size_t stepLeft(std::string_view text, std::size_t position);

// Ctrl+Right: past the word or the punctuation at position and the blanks
// after it; at the end of a line, to the start of the next.
std::size_t nextWordStart(std::string_view text, std::size_t position);
// Ctrl+Left: back over blanks to the start of the word or punctuation
// before them; at the start of a line, to the end of the one before.
std::size_t previousWordStart(std::string_view text, std::size_t position);

struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
};
// What a double click on the character at position selects: the run of word
// characters, of punctuation or of blanks that holds it; nothing on a line break.
Span wordAround(std::string_view text, std::size_t position);

}  // namespace pelkora::help_moves
