/*
 * Tests CheckRequiredFiles and CheckWordTables on a temporary game folder whose music tracks are
 * all present. Missing files must give the one missing-component message with no database open.
 * Next, every word table is counted, and a mismatch gives the one changed-database message. Damage
 * to Players, or a working table the game could not write, must surface as a thrown StoreError
 * with no message shown. In each case the database bytes and the folder listing must stay as they
 * were, and no descriptor may remain open on the database; DatabaseOpenCounter tells how often the
 * database was opened along the way.
 */
#include "store/startup_checks.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "expected_word_counts.h"
#include "game/game_files.h"
#include "platform/cp1251.h"
#include "store/game_database.h"
#include "store/players_check.h"
#include "store/program_files.h"
#include "tests/platform/error_text.h"
#include "tests/store/store_fixture.h"
#include "tests/support/recording_startup_messages.h"

namespace pelkora::test {
namespace {

using test::GameFolder;
using test::StoreTest;

// Compared whole against what RecordingStartupMessages records, so one differing byte fails the
// test.
const std::string kMissingComponent =
    std::string("Отсутствует необходимый компонент.\r\nПопробуйте переустановить программу."_cp);
const std::string kChangedDatabase = std::string(
    "Файл pelbase.mdb был подвержен недопустимым изменениям без ведома программы Pelkora.\r\n"
    "Корректная работы программы не гарантируется. Рекомендуется переустановить программу."_cp);

// Counts the opens of main database files by every SQLite connection of this
// process, by standing in front of the default file layer while it lives.
class DatabaseOpenCounter {
public:
    // Copies the default VFS whole, so every operation but xOpen goes straight to it. The copy is
    // registered as the new default (last argument 1), so connections that name no VFS pass
    // through open. pAppData points back at this object, which is why copying is deleted.
    DatabaseOpenCounter() : base_(sqlite3_vfs_find(nullptr)) {
        vfs_ = *base_;
        vfs_.zName = "pelkora-open-counter";
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Unregistering restores the earlier default; connections opened through this VFS have to be
    // closed before then.
    ~DatabaseOpenCounter() { sqlite3_vfs_unregister(&vfs_); }
    DatabaseOpenCounter(const DatabaseOpenCounter&) = delete;
    DatabaseOpenCounter& operator=(const DatabaseOpenCounter&) = delete;

    int opens() const { return opens_; }

private:
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<DatabaseOpenCounter*>(vfs->pAppData);
        // Only main database files are counted; journals and temporary files pass through
        // uncounted.
        if (flags & SQLITE_OPEN_MAIN_DB) ++self->opens_;
        return self->base_->xOpen(self->base_, name, file, flags, outFlags);
    }

    // The default VFS found at construction, to which open forwards every call.
    sqlite3_vfs* base_;
    sqlite3_vfs vfs_{};
    int opens_ = 0;
};

// Every required file present: tracks the build has not made yet stand in as empty files.
void completeTracks(const test::GameFolder& folder) {
    // Only missing tracks are created, so tracks the build supplies keep their content.
    for (const std::string_view track : kMusicFiles) {
        const auto file = folder.file(track);
        if (!std::filesystem::exists(file)) std::ofstream(file, std::ios::binary);
    }
}

class StartupChecks : public StoreTest {
protected:
    StartupChecks() { completeTracks(folder); }
    RecordingStartupMessages messages;
};

TEST_F(StartupChecks, PassWithEveryFileAndEveryCountInPlace) {
    DatabaseOpenCounter counter;
    // The bytes and file names are captured first, so the refill the check tries can be shown to
    // leave no trace.
    const std::string before = GameFolder::bytesOf(folder.database());
    const auto names = folder.fileNames();
    CheckRequiredFiles(g, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.startupFailed);
    // The check leaves g.wordTable on the last word table it counted, while g.workTable stays
    // WorkCity.
    EXPECT_EQ(g.wordTable, "WordStran");
    EXPECT_EQ(g.workTable, "WorkCity");
    // Once per word table, once for Players, once per theme for the refill tried.
    EXPECT_EQ(counter.opens(), 7);
    // Every handle the check opened in g must be released, and no descriptor on the file may
    // remain at process level.
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(openHandlesOnDatabase(), 0);
    EXPECT_TRUE(g.fileSystem);
    EXPECT_TRUE(GameFolder::bytesOf(folder.database()) == before) << "the file changed";
    EXPECT_EQ(folder.fileNames(), names);
}

TEST_F(StartupChecks, MissingFilesGiveOneMessageAndNoTableIsCounted) {
    // Four cases: the program file, one track, the help file with two tracks, and the database.
    // Each case gets its own GameFolder, which becomes current, and a fresh GameState.
    const std::vector<std::vector<std::string_view>> cases{
        {kProgramName}, {kMusicFiles[4]}, {kHelpFileName, kMusicFiles[0], kMusicFiles[2]}, {kDatabaseName}};
    for (const auto& missing : cases) {
        test::GameFolder folder;
        completeTracks(folder);
        for (const auto& name : missing) std::filesystem::remove(folder.file(name));
        GameState state;
        // Preset so that an unchanged WordCity afterwards shows the word-table count never ran.
        state.wordTable = "WordCity";
        state.workTable = "WorkCity";
        RecordingStartupMessages shown;
        DatabaseOpenCounter counter;
        CheckRequiredFiles(state, shown);
        EXPECT_EQ(shown.shown, std::vector<std::string>{kMissingComponent}) << missing.front();
        EXPECT_TRUE(state.startupFailed);
        EXPECT_EQ(state.wordTable, "WordCity");
        // No open at all, even when only a track is missing and the database is there: files are
        // checked before SQLite is touched.
        EXPECT_EQ(counter.opens(), 0);
        // The check must not create the files it found missing.
        for (const auto& name : missing) EXPECT_FALSE(std::filesystem::exists(folder.file(name))) << name;
    }
}

// Presence alone counts: the help file and every track are emptied, and the start still passes.
TEST_F(StartupChecks, FilesOfZeroBytesCountAsPresent) {
    std::ofstream(folder.file(kHelpFileName), std::ios::trunc);
    for (const std::string_view name : kMusicFiles) std::ofstream(folder.file(name), std::ios::trunc);
    CheckRequiredFiles(g, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.startupFailed);
}

TEST_F(StartupChecks, AnotherCurrentFolderMissesEverythingWithOneMessage) {
    const auto empty = folder.file("elsewhere");
    std::filesystem::create_directory(empty);
    std::filesystem::current_path(empty);
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kMissingComponent});
    // Nothing, not even a database file, may be created in the empty folder.
    EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST_F(StartupChecks, ChangedWordTablesGiveOneMessageAfterAllThreeAreCounted) {
    // Two tables are off, WordCity by one word short and WordStran by one extra, yet only one
    // message is shown. Three opens mean the counting went on past the first mismatch, and
    // g.wordTable ends on the last table, WordStran.
    runSqlUtf8(folder.database(),
               "DELETE FROM WordCity WHERE rowid = (SELECT min(rowid) FROM WordCity);"
               "INSERT INTO WordStran (Name) VALUES ('лишнее');");
    DatabaseOpenCounter counter;
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kChangedDatabase});
    EXPECT_TRUE(g.startupFailed);
    EXPECT_EQ(counter.opens(), 3);
    EXPECT_EQ(g.wordTable, "WordStran");
    EXPECT_FALSE(g.database);
}

TEST_F(StartupChecks, MissingFilesOutrankAChangedTable) {
    runSqlUtf8(folder.database(), "DELETE FROM WordName;");
    // The database change alone would give the changed-database message; the missing track takes
    // precedence.
    std::filesystem::remove(folder.file(kMusicFiles[1]));
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kMissingComponent});
}

TEST_F(StartupChecks, TheWordTableCheckCountsOnlyTheWordTables) {
    // The working tables change in play; the check must not mind.
    runSqlUtf8(folder.database(), "DELETE FROM WorkCity; DELETE FROM WorkName;");
    DatabaseOpenCounter counter;
    // CheckWordTables alone opens the database once per word table and does not look at the
    // working tables emptied above.
    CheckWordTables(g, messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.startupFailed);
    EXPECT_EQ(counter.opens(), 3);  // once per word table
}

// A Players table changed behind the game's back, and what its readers say of it.
struct PlayersDamage {
    // Test name, shown through PrintTo and the suite's name generator.
    const char* name;
    // Applied to the fixture's database before anything reads it.
    const char* sql;
    const char* fault;  // nullptr: a table the readers take
};

void PrintTo(const PlayersDamage& d, std::ostream* os) { *os << d.name; }

class DamagedPlayersAtStart : public StartupChecks, public ::testing::WithParamInterface<PlayersDamage> {};

// OpenCheckedPlayers reads the same damaged file on a separate state, whose connection is closed
// before the check. The start's thrown text must equal what that reader threw; an empty text means
// nothing was thrown.
TEST_P(DamagedPlayersAtStart, IsRefusedAsItsReadersRefuseItAndTheFileIsLeftAsItWas) {
    const PlayersDamage& damage = GetParam();
    runSqlUtf8(folder.database(), damage.sql);
    const auto file = folder.database();
    // Taken after the damage, so the check is held to leaving the damaged file exactly as it was.
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();
    GameState reader;
    reader.wordTable = g.wordTable;
    reader.workTable = g.workTable;
    const std::string readersSay = test::errorText<StoreError>([&] { OpenCheckedPlayers(reader); });
    CloseGameDatabase(reader);

    const std::string message = test::errorText<StoreError>([&] { CheckRequiredFiles(g, messages); });

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(g.database || g.playersRecordset);
    EXPECT_EQ(openHandlesOnDatabase(), 0);
    EXPECT_TRUE(GameFolder::bytesOf(file) == before) << "the file changed";
    EXPECT_EQ(folder.fileNames(), names);
    EXPECT_EQ(message, readersSay);
    // A damage the reader accepts must also let the start pass.
    if (!damage.fault) {
        EXPECT_EQ(message, "");
        EXPECT_FALSE(g.startupFailed);
        return;
    }
    EXPECT_EQ(message, "База данных «" + PathInCurrentFolder("pelbase.mdb").string() +
                           "», таблица Players: " + damage.fault + ".");
    EXPECT_TRUE(g.startupFailed);
}

// Cases are a fourth row; a text score in the last row; KrutoyBon redeclared TEXT, where the 1500
// written becomes text by column affinity; a Student name of 100 letters, since hex(zeroblob(100))
// gives 200 zeros and replacing each pair gives 100 'я'; and NULL scores, which both readers
// accept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPlayersAtStart,
    ::testing::Values(
        PlayersDamage{"FourRows", "INSERT INTO Players DEFAULT VALUES;", "в ней должно быть три строки, а их 4"},
        PlayersDamage{"TextScore",
                      "UPDATE Players SET KrutoyBon = 'много' WHERE rowid = (SELECT max(rowid) FROM Players);",
                      "в строке 3 в поле KrutoyBon не целое число"},
        PlayersDamage{"WholeNumberInAFieldOfText",
                      "ALTER TABLE Players RENAME TO Earlier;"
                      "CREATE TABLE Players (Intelektual TEXT, Krutoy TEXT, Student TEXT, daun TEXT,"
                      " IntelektualBon INTEGER, KrutoyBon TEXT, StudentBon INTEGER, DaunBon INTEGER);"
                      "INSERT INTO Players SELECT * FROM Earlier ORDER BY rowid; DROP TABLE Earlier;"
                      "UPDATE Players SET KrutoyBon = 1500;",
                      "в строке 1 в поле KrutoyBon записан текст «1500», а не число"},
        PlayersDamage{"NameOf100",
                      "UPDATE Players SET Student = replace(hex(zeroblob(100)), '00', 'я')"
                      " WHERE rowid = (SELECT min(rowid) FROM Players);",
                      "в строке 1 имя в поле Student длиннее 20 знаков (100)"},
        PlayersDamage{"ScoresWithoutValue", "UPDATE Players SET DaunBon = NULL, IntelektualBon = NULL;", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Must not throw: with the word count failing, only the changed-database message comes out, and
// the four-row Players is not reported.
TEST_F(StartupChecks, AChangedWordTableIsTheOneMessageBesideDamagedPlayers) {
    runSqlUtf8(folder.database(), "DELETE FROM WordName; INSERT INTO Players DEFAULT VALUES;");
    CheckRequiredFiles(g, messages);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kChangedDatabase});
    EXPECT_TRUE(g.startupFailed);
}

// A table the game could not write when it has to, a working table by the
// refill or Players by the name entry, and what the start says of it after
// "База данных «…», таблица <table>: ".
struct TableWriteFault {
    const char* name;
    const char* sql;
    // Name expected in the message; said is what must follow its colon and space.
    const char* table;
    const char* said;
};

void PrintTo(const TableWriteFault& f, std::ostream* os) { *os << f.name; }

class RefusedTableWrite : public StartupChecks, public ::testing::WithParamInterface<TableWriteFault> {};

TEST_P(RefusedTableWrite, IsFoundAtTheStartWithOneMessageAndTheFileLeftAsItWas) {
    const TableWriteFault& fault = GetParam();
    runSqlUtf8(folder.database(), fault.sql);
    const auto file = folder.database();
    // Snapshot taken after the fault is set up, so the writes the check tries must leave the file
    // byte for byte as it was.
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();

    const std::string message = test::errorText<StoreError>([&] { CheckRequiredFiles(g, messages); });

    EXPECT_EQ(message, "База данных «" + PathInCurrentFolder("pelbase.mdb").string() + "», таблица " + fault.table +
                           ": " + fault.said + ".");
    EXPECT_TRUE(g.startupFailed);
    EXPECT_TRUE(messages.shown.empty());
    // None of the four database handles of g may stay set after the failure.
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(openHandlesOnDatabase(), 0);
    EXPECT_TRUE(GameFolder::bytesOf(file) == before) << "the file changed";
    EXPECT_EQ(folder.fileNames(), names);
}

// TriggerRefusingOnlyTheLastWord fires only on WordCity's last word, so it is caught only if the
// refill tried reaches it. RAISE(IGNORE) drops the row without an error, so each write must be
// checked to have landed. In UniqueFieldOfOneDefault each new row gets Mark 'x', so the second
// insert collides. In PlayersCheckOnShortNames the copied rows pass the CHECK, as the setup's
// INSERT succeeds, so only what the check writes trips it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTableWrite,
    ::testing::Values(
        TableWriteFault{"FieldWithoutDefaultThatMustNotStayEmpty",
                        "ALTER TABLE WorkName RENAME TO Earlier;"
                        "CREATE TABLE WorkName (Name TEXT, Taken TEXT NOT NULL);"
                        "INSERT INTO WorkName SELECT Name, 'да' FROM Earlier; DROP TABLE Earlier;",
                        "WorkName",
                        "не удалось сохранить запись: поле Taken не может оставаться пустым, а значения для него нет"},
        TableWriteFault{"TriggerRefusingNewWords",
                        "CREATE TRIGGER NoWords BEFORE INSERT ON WorkStran BEGIN SELECT RAISE(ABORT, 'no'); END;",
                        "WorkStran", "не удалось сохранить запись: триггер таблицы запретил это действие (RAISE)"},
        TableWriteFault{"TriggerRefusingOnlyTheLastWord",
                        "CREATE TRIGGER LastWord BEFORE INSERT ON WorkCity"
                        " WHEN NEW.Name = (SELECT Name FROM WordCity ORDER BY rowid DESC LIMIT 1)"
                        " BEGIN SELECT RAISE(FAIL, 'no'); END;",
                        "WorkCity", "не удалось сохранить запись: триггер таблицы запретил это действие (RAISE)"},
        TableWriteFault{"TriggerDroppingNewWords",
                        "CREATE TRIGGER DropWords BEFORE INSERT ON WorkCity BEGIN SELECT RAISE(IGNORE); END;",
                        "WorkCity",
                        "не удалось сохранить запись: таблица отбросила её, не сообщив об ошибке (правило IGNORE её "
                        "триггера или ограничения)"},
        TableWriteFault{"CheckThatTheWordsFail",
                        "DROP TABLE WorkCity; CREATE TABLE WorkCity (Name TEXT CHECK (length(Name) < 3));", "WorkCity",
                        "не удалось сохранить запись: запись не проходит проверку, заданную в таблице (CHECK)"},
        TableWriteFault{"UniqueNamesAndAWordTwiceInTheList",
                        "UPDATE WordName SET Name = (SELECT Name FROM WordName ORDER BY rowid LIMIT 1)"
                        " WHERE rowid = (SELECT max(rowid) FROM WordName);"
                        "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT UNIQUE);",
                        "WorkName",
                        "не удалось сохранить запись: значение поля Name повторяется, а таблица требует в нём "
                        "неповторяющихся значений"},
        TableWriteFault{"UniqueFieldOfOneDefault",
                        "DROP TABLE WorkStran; CREATE TABLE WorkStran (Name TEXT, Mark TEXT DEFAULT 'x' UNIQUE);",
                        "WorkStran",
                        "не удалось сохранить запись: значение поля Mark повторяется, а таблица требует в нём "
                        "неповторяющихся значений"},
        TableWriteFault{"NoRecordNumbers",
                        "DROP TABLE WorkName; CREATE TABLE WorkName (Name TEXT PRIMARY KEY) WITHOUT ROWID;", "WorkName",
                        "она создана без номеров записей (rowid), а игра различает записи по ним"},
        TableWriteFault{"TriggerRefusingDraws",
                        "CREATE TRIGGER KeepWords BEFORE DELETE ON WorkName BEGIN SELECT RAISE(ABORT, 'no'); END;",
                        "WorkName", "не удалось удалить запись: триггер таблицы запретил это действие (RAISE)"},
        // Takes no text yet, but keeps what the name entry writes as text.
        TableWriteFault{"PlayersScoreFieldOfTextWithoutValue",
                        "ALTER TABLE Players RENAME TO Earlier;"
                        "CREATE TABLE Players (Intelektual TEXT, Krutoy TEXT, Student TEXT, daun TEXT,"
                        " IntelektualBon INTEGER, KrutoyBon TEXT, StudentBon INTEGER, DaunBon INTEGER);"
                        "INSERT INTO Players SELECT * FROM Earlier ORDER BY rowid; DROP TABLE Earlier;"
                        "UPDATE Players SET KrutoyBon = NULL;",
                        "Players",
                        "поле KrutoyBon хранит записанный в него счёт не как целое число, а как «2147483647»"},
        TableWriteFault{"PlayersTriggerRefusingNames",
                        "CREATE TRIGGER KeepPlayers BEFORE UPDATE ON Players BEGIN SELECT RAISE(ABORT, 'no'); END;",
                        "Players", "не удалось сохранить запись: триггер таблицы запретил это действие (RAISE)"},
        TableWriteFault{"PlayersCheckOnShortNames",
                        "ALTER TABLE Players RENAME TO Earlier;"
                        "CREATE TABLE Players (Intelektual TEXT, Krutoy TEXT, Student TEXT,"
                        " daun TEXT CHECK (length(daun) <= 10), IntelektualBon INTEGER, KrutoyBon INTEGER,"
                        " StudentBon INTEGER, DaunBon INTEGER);"
                        "INSERT INTO Players SELECT * FROM Earlier ORDER BY rowid; DROP TABLE Earlier;",
                        "Players",
                        "не удалось сохранить запись: запись не проходит проверку, заданную в таблице (CHECK)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two folders, with WorkCity refusing inserts in both. An emptied WordName still yields only the
// changed-database message with nothing thrown, and a four-row Players is what gets thrown and
// named, ahead of the refill fault.
TEST_F(StartupChecks, TheEarlierRefusalsComeBeforeAWorkingTableTheRefillCannotFill) {
    const std::string noWords =
        "CREATE TRIGGER NoWords BEFORE INSERT ON WorkCity BEGIN SELECT RAISE(ABORT, 'no'); END;";
    {
        runSqlUtf8(folder.database(), noWords + "DELETE FROM WordName;");
        EXPECT_NO_THROW(CheckRequiredFiles(g, messages));
        EXPECT_EQ(messages.shown, std::vector<std::string>{kChangedDatabase});
    }
    {
        test::GameFolder damaged;
        completeTracks(damaged);
        runSqlUtf8(damaged.database(), noWords + "INSERT INTO Players DEFAULT VALUES;");
        GameState state;
        state.workTable = g.workTable;
        RecordingStartupMessages shown;
        const std::string message = test::errorText<StoreError>([&] { CheckRequiredFiles(state, shown); });
        EXPECT_NE(message.find("таблица Players"), std::string::npos) << message;
        EXPECT_TRUE(shown.shown.empty());
    }
}

// Each theme must have a count, in kThemes order, and none may be below 150 words.
TEST(ExpectedWordCounts, FollowTheThemesAndAreNotEmpty) {
    ASSERT_EQ(kExpectedWordCounts.size(), kThemes.size());
    for (std::size_t i = 0; i < kThemes.size(); ++i) EXPECT_GE(kExpectedWordCounts[i], 150) << kThemes[i].wordTable;
}

}  // namespace
}  // namespace pelkora::test
