// Splits a UTF-8 source file of the builder into numbered lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelkora::builder {

struct SourceLine {
    int number;             // 1-based
    std::string_view text;  // without its line end (LF or CR LF)
};

// The lines of a text; a line end after the last line starts no further line.
std::vector<SourceLine> splitLines(std::string_view text);

// The whole file; throws BuildError naming it when it cannot be read.
std::string readSource(const std::filesystem::path& file);

// "file:line: problem" for a refused line.
std::string lineError(std::string_view source, int line, std::string_view problem);

}  // namespace pelkora::builder
