#include "tools/dbbuilder/game_database_file.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "game/database_layout.h"
#include "game/settings_tables.h"
#include "platform/cp1251.h"
#include "platform/sqlite_handle.h"
#include "tools/dbbuilder/build_error.h"
#include "tools/dbbuilder/word_encoder.h"
#include "tools/dbbuilder/word_list.h"

namespace pelkora::builder {

namespace {

// The list file of each theme, in the order of the themes.
constexpr auto kListFiles = std::to_array<std::string_view>({"cities.txt", "names.txt", "countries.txt"});
static_assert(kListFiles.size() == kThemes.size(), "a word list for every theme");

class Writer {
public:
    explicit Writer(const std::filesystem::path& file) : file_(file) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raw);
        check(code);
    }

    void exec(const std::string& sql) { check(sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr)); }

    sqlite::StatementHandle prepare(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr);
        sqlite::StatementHandle statement(raw);
        check(code);
        return statement;
    }

    void bindText(sqlite3_stmt* statement, int index, std::string_view cp1251Text) {
        const std::string utf8 = cp1251::toUtf8(cp1251Text);
        check(sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
    }

    void bindNumber(sqlite3_stmt* statement, int index, std::int64_t number) {
        check(sqlite3_bind_int64(statement, index, number));
    }

    void stepOnce(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        if (code != SQLITE_DONE) check(code);
        check(sqlite3_reset(statement));
    }

    void close() { check(sqlite3_close(db_.release())); }

private:
    void check(int code) {
        if (code == SQLITE_OK) return;
        throw BuildError(file_.string() + ": " + (db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code)));
    }

    std::filesystem::path file_;
    sqlite::ConnectionHandle db_;
};

// A file beside target that is removed again unless it is kept.
class SiblingTemporary {
public:
    explicit SiblingTemporary(const std::filesystem::path& target)
        : path_(target.parent_path() / ("." + target.filename().string() + ".building")) {
        std::filesystem::remove(path_);
    }
    ~SiblingTemporary() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    SiblingTemporary(const SiblingTemporary&) = delete;
    SiblingTemporary& operator=(const SiblingTemporary&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void fillWordTables(Writer& db, const ThemeWords& theme) {
    const std::string field(kWordField);
    for (const std::string_view table : {theme.wordTable, theme.workTable}) {
        db.exec("CREATE TABLE " + std::string(table) + " (" + field + " TEXT)");
        auto insert = db.prepare("INSERT INTO " + std::string(table) + " (" + field + ") VALUES (?1)");
        for (const std::string& word : theme.words) {
            db.bindText(insert.get(), 1, encodeWord(word));
            db.stepOnce(insert.get());
        }
    }
}

void fillPlayers(Writer& db, const std::vector<PlayersSourceRow>& players) {
    std::string columns;
    std::string values;
    for (std::size_t i = 0; i < kPlayersFields.size(); ++i) {
        columns += (i ? ", " : "") + std::string(kPlayersFields[i]) + (i < kNameToScore ? " TEXT" : " INTEGER");
        values += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    const std::string table(kPlayersTable);
    db.exec("CREATE TABLE " + table + " (" + columns + ")");
    auto insert = db.prepare("INSERT INTO " + table + " VALUES (" + values + ")");
    for (const PlayersSourceRow& row : players) {
        // Parameters count from 1: the names first, then the scores.
        for (int i = 0; i < kNameToScore; ++i) db.bindText(insert.get(), i + 1, row.names[i]);
        for (int i = 0; i < kNameToScore; ++i) db.bindNumber(insert.get(), kNameToScore + i + 1, row.scores[i]);
        db.stepOnce(insert.get());
    }
}

}  // namespace

std::vector<ThemeWords> readThemeWords(const std::filesystem::path& folder) {
    std::vector<ThemeWords> themes;
    for (std::size_t i = 0; i < kThemes.size(); ++i)
        themes.push_back({kThemes[i].wordTable, kThemes[i].workTable, readWordList(folder / kListFiles[i])});
    return themes;
}

void writeGameDatabase(const std::filesystem::path& output, const std::vector<ThemeWords>& themes,
                       const std::vector<PlayersSourceRow>& players) {
    const SiblingTemporary building(output);
    Writer db(building.path());
    db.exec("BEGIN");
    for (const ThemeWords& theme : themes) fillWordTables(db, theme);
    fillPlayers(db, players);
    db.exec("COMMIT");
    db.close();
    std::filesystem::rename(building.path(), output);
}

std::string countsHeader(const std::vector<ThemeWords>& themes) {
    // The program finds each count by its theme's place in the themes.
    bool inThemeOrder = themes.size() == kThemes.size();
    for (std::size_t i = 0; inThemeOrder && i < themes.size(); ++i)
        inThemeOrder = themes[i].wordTable == kThemes[i].wordTable;
    if (!inThemeOrder) throw BuildError("the word counts must follow the themes, one for each");
    std::string text =
        "// Made by the database builder from the word lists; do not edit.\n"
        "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
        "namespace pelkora {\n\n"
        "// The record count of each theme's word table as delivered, in the order of the themes.\n"
        "inline constexpr std::array<std::int32_t, " +
        std::to_string(themes.size()) + "> kExpectedWordCounts{\n";
    for (const ThemeWords& theme : themes)
        text += "    " + std::to_string(theme.words.size()) + ",  // " + std::string(theme.wordTable) + "\n";
    return text + "};\n\n}  // namespace pelkora\n";
}

void writeFileReplacing(const std::filesystem::path& output, std::string_view bytes) {
    const SiblingTemporary building(output);
    {
        std::ofstream out(building.path(), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw BuildError(output.string() + ": cannot write");
    }
    std::filesystem::rename(building.path(), output);
}

bool installIfMissing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::filesystem::exists(std::filesystem::symlink_status(to))) return false;
    const SiblingTemporary building(to);
    std::filesystem::copy_file(from, building.path());
    // link() refuses an existing name, so a file that appeared meanwhile stays.
    if (::link(building.path().c_str(), to.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    throw BuildError(to.string() + ": " + std::strerror(errno));
}

}  // namespace pelkora::builder
