/*
 * Parses the best-players source. Each line that is neither blank nor a '#' comment is split at
 * ';'. Its name fields are converted to Windows-1251 and length-checked, and its score fields are
 * read as whole numbers. Rows are kept in file order, and each score is compared with the same
 * column of the row kept before it. The first problem throws a BuildError naming source and line.
 */
#include "tools/dbbuilder/players_list.h"

#include <charconv>
#include <string>

#include "game/database_layout.h"
#include "platform/cp1251.h"
#include "tools/dbbuilder/build_error.h"
#include "tools/dbbuilder/source_lines.h"

namespace pelkora::builder {

namespace {

constexpr std::size_t kRows = kPlayersRows;
constexpr std::size_t kNames = kNameToScore;

// Always returns at least one field: 'a' gives one field, and 'a;' gives 'a' and an empty field.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto end = line.find(';');
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) return fields;
        line.remove_prefix(end + 1);
    }
}

}  // namespace

std::vector<PlayersSourceRow> parsePlayers(std::string_view utf8, std::string_view source) {
    std::vector<PlayersSourceRow> rows;
    int lastLine = 0;
    for (const SourceLine& line : splitLines(utf8)) {
        lastLine = line.number;
        if (line.text.empty() || line.text.starts_with('#')) continue;
        auto fail = [&](std::string_view problem) { throw BuildError(lineError(source, line.number, problem)); };
        // Checked before the line is parsed, so a surplus row is refused at its own line.
        if (rows.size() == kRows) fail("more than " + std::to_string(kRows) + " rows");
        const auto fields = splitFields(line.text);
        if (fields.size() != kPlayersFields.size())
            fail("not " + std::to_string(kNames) + " names and " + std::to_string(kNames) + " scores separated by ';'");
        PlayersSourceRow row;
        for (std::size_t i = 0; i < kNames; ++i) {
            auto name = cp1251::fromUtf8(fields[i]);
            if (!name) fail("a name holds a character Windows-1251 cannot hold");
            if (name->size() > kPlayersNameLength)
                fail("a name longer than " + std::to_string(kPlayersNameLength) + " characters");
            row.names[i] = std::move(*name);
        }
        for (std::size_t i = 0; i < kNames; ++i) {
            const std::string_view text = fields[kNames + i];
            const char* end = text.data() + text.size();
            // from_chars takes no leading '+' or blanks, and the stop != end test refuses trailing
            // text, so '12 ' and '12x' both fail.
            const auto [stop, error] = std::from_chars(text.data(), end, row.scores[i]);
            if (text.empty() || error != std::errc() || stop != end) fail("a score that is not a whole number");
            // Each column may stay equal or fall going down: 300, 300, 250 passes, while 300 then
            // 310 fails at the 310.
            if (!rows.empty() && row.scores[i] > rows.back().scores[i]) fail("a score above the row before it");
        }
        rows.push_back(std::move(row));
    }
    if (rows.size() != kRows)
        throw BuildError(lineError(source, lastLine, "fewer than " + std::to_string(kRows) + " rows"));
    return rows;
}

std::vector<PlayersSourceRow> readPlayers(const std::filesystem::path& file) {
    return parsePlayers(readSource(file), file.string());
}

}  // namespace pelkora::builder
