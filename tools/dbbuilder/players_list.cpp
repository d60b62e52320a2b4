#include "tools/dbbuilder/players_list.h"

#include <charconv>

#include "game/database_layout.h"
#include "platform/cp1251.h"
#include "tools/dbbuilder/build_error.h"
#include "tools/dbbuilder/source_lines.h"

namespace pelkora::builder {

namespace {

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
        if (rows.size() == 3) fail("more than three rows");
        const auto fields = splitFields(line.text);
        if (fields.size() != 8) fail("not four names and four scores separated by ';'");
        PlayersSourceRow row;
        for (std::size_t i = 0; i < 4; ++i) {
            auto name = cp1251::fromUtf8(fields[i]);
            if (!name) fail("a name holds a character Windows-1251 cannot hold");
            if (name->size() > kPlayersNameLength) fail("a name longer than 20 characters");
            row.names[i] = std::move(*name);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string_view text = fields[4 + i];
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, row.scores[i]);
            if (text.empty() || error != std::errc() || stop != end) fail("a score that is not a whole number");
            if (!rows.empty() && row.scores[i] > rows.back().scores[i]) fail("a score above the row before it");
        }
        rows.push_back(std::move(row));
    }
    if (rows.size() != 3) throw BuildError(lineError(source, lastLine, "fewer than three rows"));
    return rows;
}

std::vector<PlayersSourceRow> readPlayers(const std::filesystem::path& file) {
    return parsePlayers(readSource(file), file.string());
}

}  // namespace pelkora::builder
