/*
 * Converts the help source one line at a time: each line from splitLines is turned into
 * Windows-1251 and checked against kHelpLineLimit, and the first refused line throws before
 * anything is returned.
 */
#include "tools/dbbuilder/help_file.h"

#include "platform/cp1251.h"
#include "tools/dbbuilder/build_error.h"
#include "tools/dbbuilder/source_lines.h"

namespace pelkora::builder {

std::string helpTextToCp1251(std::string_view utf8, std::string_view source) {
    std::string out;
    for (const SourceLine& line : splitLines(utf8)) {
        const auto text = cp1251::fromUtf8(line.text);
        if (!text) throw BuildError(lineError(source, line.number, "a character Windows-1251 cannot hold"));
        if (text->size() > kHelpLineLimit)
            throw BuildError(lineError(source, line.number,
                                       "a line of " + std::to_string(text->size()) + " characters, longer than " +
                                           std::to_string(kHelpLineLimit) + " the help box shows on a row"));
        // Lines are joined with CR LF by putting it before every line but the first; the check
        // after the loop adds back the final line end that splitLines drops.
        if (line.number > 1) out += "\r\n";
        out += *text;
    }
    if (utf8.ends_with('\n')) out += "\r\n";
    return out;
}

}  // namespace pelkora::builder
