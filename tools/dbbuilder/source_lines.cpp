/*
 * Gives the builder's parsers their input. readSource loads a file's bytes unchanged, splitLines
 * cuts them into numbered views, and lineError formats each refusal as source:line: problem.
 */
#include "tools/dbbuilder/source_lines.h"

#include <fstream>
#include <sstream>

#include "tools/dbbuilder/build_error.h"

namespace pelkora::builder {

std::vector<SourceLine> splitLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 1;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back({number++, line});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string readSource(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BuildError(file.string() + ": cannot open");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw BuildError(file.string() + ": cannot read");
    return std::move(bytes).str();
}

std::string lineError(std::string_view source, int line, std::string_view problem) {
    return std::string(source) + ":" + std::to_string(line) + ": " + std::string(problem);
}

}  // namespace pelkora::builder
