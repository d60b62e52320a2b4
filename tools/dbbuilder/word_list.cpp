/*
 * Reads a theme list. Each line is converted from UTF-8 to Windows-1251, checked by problemWith
 * and then checked against every earlier word; the first refused line throws. Blank lines are
 * refused too, except the line end after the last word, which splitLines drops.
 */
#include "tools/dbbuilder/word_list.h"

#include <map>

#include "game/word_substitution.h"
#include "platform/cp1251.h"
#include "tools/dbbuilder/build_error.h"
#include "tools/dbbuilder/source_lines.h"

namespace pelkora::builder {

namespace {

// Why a Windows-1251 word may not stand in a list, or empty when it may.
std::string problemWith(std::string_view word) {
    if (word.empty()) return "empty line";
    for (char c : word) {
        const auto code = static_cast<unsigned char>(c);
        // Every character is checked before the length, so a bad letter is named even in a word of
        // the wrong size; the tests after isShownWordCode only choose the message.
        if (isShownWordCode(code)) continue;
        if (code == 0xA8 || code == 0xB8) return "the letter Ё: write Е instead";
        if (code >= 0xE0) return "a lower-case letter";
        if (c == ' ' || c == '\t') return "a blank";
        return "a character other than the capitals А..Я and the hyphen";
    }
    if (word.size() < kShortestWord || word.size() > kLongestWord)
        return std::to_string(word.size()) + " characters, not " + std::to_string(kShortestWord) + " to " +
               std::to_string(kLongestWord);
    return {};
}

}  // namespace

std::vector<std::string> parseWordList(std::string_view utf8, std::string_view source) {
    std::vector<std::string> words;
    std::map<std::string, int> firstLine;
    for (const SourceLine& line : splitLines(utf8)) {
        const auto word = cp1251::fromUtf8(line.text);
        if (!word) throw BuildError(lineError(source, line.number, "not UTF-8 text of Windows-1251 characters"));
        if (auto problem = problemWith(*word); !problem.empty())
            throw BuildError(lineError(source, line.number, problem));
        // emplace keeps the first line of a word, so any repeat names the line where the word
        // first stood.
        const auto [earlier, fresh] = firstLine.emplace(*word, line.number);
        if (!fresh) throw BuildError(lineError(source, line.number, "repeats line " + std::to_string(earlier->second)));
        words.push_back(*word);
    }
    return words;
}

std::vector<std::string> readWordList(const std::filesystem::path& file) {
    return parseWordList(readSource(file), file.string());
}

}  // namespace pelkora::builder
