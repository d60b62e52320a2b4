// The database builder: turns the sources in data/ into the delivered files.
//   dbbuilder database --words DIR --players FILE --output FILE --counts-header FILE
//   dbbuilder help --input FILE --output FILE
//   dbbuilder install --from FILE --to FILE
#include <iostream>
#include <map>
#include <string>

#include "tools/dbbuilder/build_error.h"
#include "tools/dbbuilder/game_database_file.h"
#include "tools/dbbuilder/help_file.h"
#include "tools/dbbuilder/players_list.h"
#include "tools/dbbuilder/source_lines.h"

namespace {

using pelkora::builder::BuildError;

// Pairs the words after the command as name then value, from argv[2] on; a repeated name keeps its
// last value. With an odd argc a name has no value: 'dbbuilder help --input' has argc 3, so the
// loop pairs nothing and the check after it throws.
std::map<std::string, std::string> options(int argc, char** argv) {
    std::map<std::string, std::string> found;
    for (int i = 2; i + 1 < argc; i += 2) found[argv[i]] = argv[i + 1];
    if (argc % 2 != 0) throw BuildError("every option needs a value");
    return found;
}

std::string option(const std::map<std::string, std::string>& found, const std::string& name) {
    const auto it = found.find(name);
    if (it == found.end()) throw BuildError("missing option " + name);
    return it->second;
}

// For database, both sources are read and checked before any output is written, and the header is
// written only after the database has been written, so a refused source leaves both outputs as
// they were.
void run(int argc, char** argv) {
    namespace b = pelkora::builder;
    if (argc < 2) throw BuildError("usage: dbbuilder database|help|install options...");
    const std::string command = argv[1];
    const auto found = options(argc, argv);
    if (command == "database") {
        const auto themes = b::readThemeWords(option(found, "--words"));
        const auto players = b::readPlayers(option(found, "--players"));
        b::writeGameDatabase(option(found, "--output"), themes, players);
        b::writeFileReplacing(option(found, "--counts-header"), b::countsHeader(themes));
    } else if (command == "help") {
        const std::string input = option(found, "--input");
        b::writeFileReplacing(option(found, "--output"), b::helpTextToCp1251(b::readSource(input), input));
    } else if (command == "install") {
        const std::string to = option(found, "--to");
        // Prints only when it copied; an existing file is left alone without a message.
        if (b::installIfMissing(option(found, "--from"), to)) std::cout << "dbbuilder: installed " << to << '\n';
    } else {
        throw BuildError("unknown command " + command);
    }
}

}  // namespace

// Each std::exception that escapes run becomes one 'dbbuilder: ' line on stderr and exit status 1.
int main(int argc, char** argv) {
    try {
        run(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "dbbuilder: " << error.what() << '\n';
        return 1;
    }
}
