/*
 * Tests OpenGameDatabase, CloseGameDatabase and RefillWorkTable against a private copy of the game
 * database, mostly through the StoreTest fixture's GameState g. Opening gives each recordset on
 * its first record, a second open replaces the first, and only the theme's own word and work
 * tables may be named. Unusable files, a lock held by another program, a failed or killed refill
 * and missing write rights must each end in a StoreError naming the file in Russian, leaving the
 * file as it was. Rights are checked in a forked child that runs as an ordinary user and reports
 * the message back through a pipe.
 */
#include "store/game_database.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "game/game_files.h"
#include "tests/platform/error_text.h"
#include "tests/store/store_fixture.h"

namespace pelkora::test {
namespace {

using test::GameFolder;
using test::StoreTest;

// Runs one store operation on g and returns the text of the StoreError it throws.
std::string failureOf(GameState& g, void (*operation)(GameState&)) {
    return test::errorText<StoreError>([&] { operation(g); });
}

// useTheme points g at the tables of the given theme; the counts and first names are checked
// against the tables read directly from the file.
TEST_F(StoreTest, OpenGivesTheThemeTablesAndPlayersEachOnItsFirstRecord) {
    useTheme(kThemes[1]);
    OpenGameDatabase(g);
    ASSERT_TRUE(g.database && g.wordRecordset && g.workRecordset && g.playersRecordset);
    const auto words = readNames(folder.database(), "WordName");
    EXPECT_EQ(g.wordRecordset->recordCount(), static_cast<int>(words.size()));
    EXPECT_EQ(g.wordRecordset->field("Name").asText(), words.front().asText());
    EXPECT_EQ(g.workRecordset->field("Name").asText(), readNames(folder.database(), "WorkName").front().asText());
    EXPECT_EQ(g.playersRecordset->recordCount(), 3);
    CloseGameDatabase(g);
    // Closing must clear every pointer and leave no open handle on the file.
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(openHandlesOnDatabase(), 0);
}

// The first open's database must be released, not merely replaced, and the word deleted through it
// must still be missing after the second open.
TEST_F(StoreTest, ASecondOpenDropsTheFirstAndKeepsWhatItStored) {
    OpenGameDatabase(g);
    g.workRecordset->deleteCurrent();
    const std::weak_ptr<Database> first = g.database;
    OpenGameDatabase(g);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(openHandlesOnDatabase(), 1);
    EXPECT_EQ(g.workRecordset->recordCount(), g.wordRecordset->recordCount() - 1);
    CloseGameDatabase(g);
}

TEST_F(StoreTest, OnlyTheThemeTablesCanBeNamed) {
    const std::string before = GameFolder::bytesOf(folder.file(kDatabaseName));
    // A name with SQL in it, Players as the work table, a work table in the word slot and an empty
    // name are each refused, and the file's bytes stay the same.
    for (auto [word, work] : {std::pair{"WordCity; DROP TABLE Players", "WorkCity"}, std::pair{"WordCity", "Players"},
                              std::pair{"WorkCity", "WorkCity"}, std::pair{"", "WorkCity"}}) {
        g.wordTable = word;
        g.workTable = work;
        EXPECT_THROW(OpenGameDatabase(g), StoreError) << word << " / " << work;
        EXPECT_FALSE(g.database);
    }
    EXPECT_EQ(GameFolder::bytesOf(folder.file(kDatabaseName)), before);
}

// A game database the game cannot use, made by sql on the delivered copy or
// by writing bytes in its place (no file at all when both are null).
struct UnusableFile {
    const char* name;
    const char* sql;
    const char* bytes;
    const char* saying;  // part of the message
};

class UnusableDatabase : public ::testing::TestWithParam<UnusableFile> {};

// For each case, refilling must fail with the file's path and the case's words in Russian, with g
// holding nothing and the folder's names and the file's bytes unchanged.
TEST_P(UnusableDatabase, StopsTheGameByFileAndWhatIsWrongAndLeavesTheFolderAsItWas) {
    GameFolder folder;
    const auto file = folder.file(kDatabaseName);
    // A sql case edits the file in place; otherwise the file is removed and, when bytes is given,
    // written again with them.
    if (GetParam().sql) {
        runSqlUtf8(folder.database(), GetParam().sql);
    } else {
        std::filesystem::remove(file);
        if (GetParam().bytes) std::ofstream(file, std::ios::binary) << GetParam().bytes;
    }
    const bool exists = std::filesystem::exists(file);
    // An absent file has no bytes to compare, so before stays empty and only its absence is
    // checked later.
    const std::string before = exists ? GameFolder::bytesOf(file) : "";
    const auto names = folder.fileNames();
    GameState g;
    g.wordTable = "WordCity";
    g.workTable = "WorkCity";

    const std::string message = failureOf(g, RefillWorkTable);

    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().saying), std::string::npos) << message;
    EXPECT_FALSE(test::hasEnglishPhrase(message)) << message;
    EXPECT_FALSE(g.database || g.wordRecordset || g.workRecordset || g.playersRecordset);
    EXPECT_EQ(folder.fileNames(), names);
    EXPECT_EQ(std::filesystem::exists(file), exists);
    if (exists) {
        EXPECT_EQ(GameFolder::bytesOf(file), before);
    }
}

// Each name becomes the test's suffix. The cases cover no file, zero bytes, non-database bytes, a
// missing table or field, the Players fields in another order, and an extra column ahead of the
// eight, which is reported with the position where Intelektual was found.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDatabase,
    ::testing::Values(
        UnusableFile{"Missing", nullptr, nullptr, "Не найден"}, UnusableFile{"Empty", nullptr, "", "0 байт"},
        UnusableFile{"Garbage", nullptr, "MDB\x01\x02 not a database at all, just bytes", "не является базой данных"},
        UnusableFile{"MissingWorkTable", "DROP TABLE WorkCity;", nullptr, "WorkCity"},
        UnusableFile{"MissingPlayers", "DROP TABLE Players;", nullptr, "Players"},
        UnusableFile{"MissingNameField", "DROP TABLE WordCity; CREATE TABLE WordCity (Word TEXT);", nullptr,
                     "нет поля Name"},
        UnusableFile{"MissingScoreField", "ALTER TABLE Players DROP COLUMN DaunBon;", nullptr, "нет поля DaunBon"},
        UnusableFile{
            "FieldsOutOfOrder",
            "DROP TABLE Players; CREATE TABLE Players (Krutoy TEXT, Intelektual TEXT, Student TEXT, daun TEXT, "
            "IntelektualBon INTEGER, KrutoyBon INTEGER, StudentBon INTEGER, DaunBon INTEGER);",
            nullptr, "не на своём месте"},
        UnusableFile{"WorkingTableWithoutName", "ALTER TABLE WorkCity RENAME COLUMN Name TO Word;", nullptr,
                     "таблица WorkCity: нет поля Name."},
        UnusableFile{"PlayersFieldBeforeTheEight",
                     "DROP TABLE Players; CREATE TABLE Players (\"Дата\" TEXT, Intelektual TEXT, Krutoy TEXT, "
                     "Student TEXT, daun TEXT, IntelektualBon INTEGER, KrutoyBon INTEGER, StudentBon INTEGER, "
                     "DaunBon INTEGER);",
                     nullptr, "таблица Players: поле Intelektual стоит не на своём месте (1-м)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Another program holds a write transaction on the file while a refill of the emptied working
// table runs; the refill must wait at least two seconds, fail with a busy message naming the file,
// and change nothing.
TEST_F(StoreTest, ARefillWhileAnotherCopyWritesWaitsThenFailsWithoutDamage) {
    runSqlUtf8(folder.database(), "DELETE FROM WorkCity;");
    const auto file = folder.database();
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();
    {
        // BEGIN IMMEDIATE takes the write lock at once, and the lock is held while other exists.
        test::OtherProgramLock other(file, "BEGIN IMMEDIATE; DELETE FROM WordName;");
        ASSERT_TRUE(other.locked());
        const auto start = std::chrono::steady_clock::now();
        const std::string message = failureOf(g, RefillWorkTable);
        EXPECT_NE(message.find("занят"), std::string::npos) << message;
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_FALSE(test::hasEnglishPhrase(message)) << message;
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));  // it waited first
    }
    EXPECT_EQ(GameFolder::bytesOf(file), before);
    EXPECT_EQ(folder.fileNames(), names);
    RefillWorkTable(g);  // once the other copy is gone, the game goes on
    EXPECT_EQ(readNames(folder.database(), "WorkCity"), readNames(folder.database(), "WordCity"));
}

// For every theme, a refill of an emptied working table copies the word table's rows in order and
// closes the database behind it.
TEST_F(StoreTest, RefillCopiesTheStoredWordsInOrderIntoAnEmptyWorkingTable) {
    for (const ThemeRow& theme : kThemes) {
        runSqlUtf8(folder.database(), "DELETE FROM " + std::string(theme.workTable));
        useTheme(theme);
        RefillWorkTable(g);
        EXPECT_EQ(readNames(folder.database(), theme.workTable), readNames(folder.database(), theme.wordTable))
            << theme.workTable;
        EXPECT_FALSE(g.database);
        EXPECT_EQ(openHandlesOnDatabase(), 0);
    }
}

// A working table still holding one word is not touched by the refill.
TEST_F(StoreTest, RefillLeavesAWorkingTableWithOneWordAlone) {
    runSqlUtf8(folder.database(), "DELETE FROM WorkCity WHERE rowid > (SELECT min(rowid) FROM WorkCity)");
    const auto before = readNames(folder.database(), "WorkCity");
    ASSERT_EQ(before.size(), 1u);
    RefillWorkTable(g);
    EXPECT_EQ(readNames(folder.database(), "WorkCity"), before);
}

// With no words to copy, the refill succeeds and the working table stays empty.
TEST_F(StoreTest, RefillOfAnEmptyWordListLeavesTheWorkingTableEmpty) {
    runSqlUtf8(folder.database(), "DELETE FROM WordCity; DELETE FROM WorkCity;");
    RefillWorkTable(g);
    EXPECT_TRUE(readNames(folder.database(), "WorkCity").empty());
}

// The 101st word, at offset 100, is set to a blob so the copy can fail partway; none of the copied
// rows may remain, and the database must be closed.
TEST_F(StoreTest, ARefillThatFailsHalfwayLeavesTheWorkingTableEmpty) {
    runSqlUtf8(
        folder.database(),
        "DELETE FROM WorkCity;"
        "UPDATE WordCity SET Name = x'00ff' WHERE rowid = (SELECT rowid FROM WordCity ORDER BY rowid LIMIT 1 OFFSET "
        "100);");
    EXPECT_THROW(RefillWorkTable(g), StoreError);
    EXPECT_TRUE(readNames(folder.database(), "WorkCity").empty());
    EXPECT_FALSE(g.database);
}

// After the kill the working table must hold none or all of the words, never a part, and a new
// refill must still fill it whole.
TEST_F(StoreTest, ARefillKilledMidwayLeavesTheWorkingTableEmptyOrWhole) {
    // A long list, so the kill lands while the copy runs.
    runSqlUtf8(folder.database(),
               "DELETE FROM WorkCity;"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
               "INSERT INTO WordCity (Name) SELECT 'слово' FROM n;");
    const std::size_t whole = readNames(folder.database(), "WordCity").size();
    const pid_t child = fork();
    // The child refills and leaves through _exit, so it runs none of the destructors of the
    // parent's fixture.
    if (child == 0) {
        RefillWorkTable(g);
        _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::size_t copied = readNames(folder.database(), "WorkCity").size();
    EXPECT_TRUE(copied == 0 || copied == whole) << copied << " of " << whole;
    RefillWorkTable(g);  // and the game goes on from there
    EXPECT_EQ(readNames(folder.database(), "WorkCity").size(), whole);
}

// Without rights: the folder and the file belong to an ordinary user (nobody
// when the tests run as root, who ignores file modes) and the check runs in a
// child process as that user.
constexpr uid_t kNobody = 65534;

// What the child says back: the StoreError's text, or a reason to skip after "skip: ".
std::string runAsOrdinaryUser(const std::function<std::string()>& action) {
    // The child writes its answer to the pipe and exits; the parent reads until end of file, which
    // comes once the child's end closes, because the parent closes its own write end first.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "skip: no pipe";
    const pid_t child = fork();
    if (child < 0) return "skip: no child process";
    if (child == 0) {
        close(pipeEnds[0]);
        std::string said;
        // Only root switches users: the supplementary groups are dropped, then the group id is set
        // before the user id, since after setresuid the process could no longer change its group.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                               setresuid(kNobody, kNobody, kNobody) != 0)) {
            said = "skip: cannot become an ordinary user";
        } else {
            // An exception escaping action becomes the answer as its what() text.
            try {
                said = action();
            } catch (const std::exception& e) {
                said = e.what();
            }
        }
        const ssize_t written = write(pipeEnds[1], said.data(), said.size());
        _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);  // no destructors: the folder is the parent's
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that is killed, fails or cuts its write short is reported with whatever it sent, so
    // the caller sees a failure rather than a skip.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed: " + said;
    return said;
}

// file and folder are the modes given to the database and to its folder; aboutFolder chooses
// between the message about the folder's journal and the one about the read-only file.
struct WriteRights {
    const char* name;
    mode_t file;
    mode_t folder;
    // Runs on the open game state in the child; what it throws is the message.
    void (*action)(GameState&, const std::filesystem::path& folder);
    bool aboutFolder;
    const char* doing;  // nullptr: no failure
};

// Lets gtest print a case by its name.
void PrintTo(const WriteRights& c, std::ostream* os) { *os << c.name; }

class DatabaseWithoutWriteRights : public StoreTest, public ::testing::WithParamInterface<WriteRights> {};

TEST_P(DatabaseWithoutWriteRights, IsRefusedWithWhatToChangeAndLeftAsItWas) {
    const WriteRights& c = GetParam();
    const auto file = folder.file(kDatabaseName);
    const auto dir = folder.path();
    // As root the child becomes nobody, so the folder and the file are given to nobody for their
    // modes to apply to it.
    if (geteuid() == 0 && (chown(dir.c_str(), kNobody, kNobody) != 0 || chown(file.c_str(), kNobody, kNobody) != 0))
        GTEST_SKIP() << "cannot give the folder to an ordinary user";
    if (chmod(file.c_str(), c.file) != 0 || chmod(dir.c_str(), c.folder) != 0) GTEST_SKIP() << "cannot change modes";
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();

    const std::string message = runAsOrdinaryUser([&]() -> std::string {
        // If the file is writable although its owner has no write bit, modes are not enforced here
        // and the case is skipped.
        if (access(file.c_str(), W_OK) == 0 && !(c.file & S_IWUSR)) return "skip: file modes are not enforced";
        return test::errorText<StoreError>([&] { c.action(g, dir); });
    });
    chmod(dir.c_str(), 0700);  // so the folder can be cleared, whoever runs the tests
    if (message.rfind("skip: ", 0) == 0) GTEST_SKIP() << message;

    // With no failure expected, the deletion must have reached the file.
    if (!c.doing) {
        EXPECT_EQ(message, "");
        EXPECT_TRUE(GameFolder::bytesOf(file) != before) << "the word was not deleted";
        return;
    }
    if (c.aboutFolder) {
        // The folder is named by its canonical path and the database by the path as given.
        EXPECT_EQ(message, "Папка «" + std::filesystem::canonical(dir).string() + "» базы данных «" + file.string() +
                               "»: " + c.doing +
                               ": в папке нельзя создать журнал изменений базы; разрешите запись в эту папку.");
    } else {
        EXPECT_EQ(message, "База данных «" + file.string() + "»: " + c.doing +
                               ": файл доступен только для чтения; разрешите запись в него.");
    }
    EXPECT_TRUE(GameFolder::bytesOf(file) == before) << "the file changed";
    EXPECT_EQ(folder.fileNames(), names);
}

void openOnly(GameState& g, const std::filesystem::path&) { OpenGameDatabase(g); }

void openThenDeleteAWord(GameState& g, const std::filesystem::path&) {
    OpenGameDatabase(g);
    g.workRecordset->deleteCurrent();
}

// The folder loses its write bit only after the open, so the failure comes from the delete, which
// needs a journal there.
void openThenLoseTheFolderThenDeleteAWord(GameState& g, const std::filesystem::path& folder) {
    OpenGameDatabase(g);
    if (chmod(folder.c_str(), 0555) != 0) throw std::runtime_error("cannot make the folder read-only");
    g.workRecordset->deleteCurrent();
}

// pelbase.mdb a symbolic link in the game folder to the file in a folder of
// its own: SQLite writes its journal beside the file the link leads to.
struct LinkedRights {
    const char* name;
    mode_t gameFolder;  // holds the link
    mode_t fileFolder;  // holds the file
    void (*action)(GameState&, const std::filesystem::path& fileFolder);
    const char* doing;  // nullptr: no failure
};

void PrintTo(const LinkedRights& c, std::ostream* os) { *os << c.name; }

class LinkedDatabaseWithoutWriteRights : public StoreTest, public ::testing::WithParamInterface<LinkedRights> {};

// The database is moved into files/ and replaced by a relative symbolic link; each case checks
// which folder's rights decide, and that neither folder gains or loses an entry.
TEST_P(LinkedDatabaseWithoutWriteRights, GoesByTheFolderOfTheFileTheLinkLeadsTo) {
    const LinkedRights& c = GetParam();
    const auto dir = folder.path();
    const auto fileDir = dir / "files";
    const auto link = folder.file(kDatabaseName);
    const auto file = fileDir / kDatabaseName;
    std::filesystem::create_directory(fileDir);
    std::filesystem::rename(link, file);
    std::filesystem::create_symlink(std::filesystem::path("files") / kDatabaseName, link);
    if (geteuid() == 0 && (chown(dir.c_str(), kNobody, kNobody) != 0 || chown(fileDir.c_str(), kNobody, kNobody) != 0 ||
                           chown(file.c_str(), kNobody, kNobody) != 0))
        GTEST_SKIP() << "cannot give the folders to an ordinary user";
    if (chmod(dir.c_str(), c.gameFolder) != 0 || chmod(fileDir.c_str(), c.fileFolder) != 0)
        GTEST_SKIP() << "cannot change modes";
    const std::string before = GameFolder::bytesOf(file);
    const auto names = folder.fileNames();
    // Names of the entries in the file's folder, compared before and after.
    const auto fileNames = [&] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(fileDir))
            found.insert(entry.path().filename().string());
        return found;
    };
    const auto namesBeside = fileNames();

    const std::string message = runAsOrdinaryUser([&]() -> std::string {
        // Both folders are checked, since either one lacking its write bit while still writable
        // means modes are not enforced.
        for (const auto& [path, mode] : {std::pair{dir, c.gameFolder}, std::pair{fileDir, c.fileFolder}})
            if (access(path.c_str(), W_OK) == 0 && !(mode & S_IWUSR)) return "skip: file modes are not enforced";
        return test::errorText<StoreError>([&] { c.action(g, fileDir); });
    });
    chmod(dir.c_str(), 0700);  // so the folders can be cleared, whoever runs the tests
    chmod(fileDir.c_str(), 0700);
    if (message.rfind("skip: ", 0) == 0) GTEST_SKIP() << message;

    if (!c.doing) {
        EXPECT_EQ(message, "");
        EXPECT_TRUE(GameFolder::bytesOf(file) != before) << "the word was not deleted";
    } else {
        // The message names the canonical folder of the target but names the database by the
        // link's path.
        EXPECT_EQ(message, "Папка «" + std::filesystem::canonical(fileDir).string() + "» базы данных «" +
                               link.string() + "»: " + c.doing +
                               ": в папке нельзя создать журнал изменений базы; разрешите запись в эту папку.");
        EXPECT_TRUE(GameFolder::bytesOf(file) == before) << "the file changed";
    }
    // The link must stay a link and not be replaced by a file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(folder.fileNames(), names);
    EXPECT_EQ(fileNames(), namesBeside);
}

// A read-only game folder does not stop a delete, because the journal goes beside the target; a
// read-only target folder stops even the open.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedDatabaseWithoutWriteRights,
    ::testing::Values(LinkedRights{"ReadOnlyGameFolder", 0555, 0755, openThenDeleteAWord, nullptr},
                      LinkedRights{"ReadOnlyFileFolder", 0755, 0555, openOnly, "не удалось открыть для записи"},
                      LinkedRights{"FileFolderLostAfterTheOpen", 0755, 0755, openThenLoseTheFolderThenDeleteAWord,
                                   "не удалось удалить запись"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a writable file and folder allow the delete; a read-only file or folder is refused at the
// open, and a folder made read-only after the open is refused at the delete.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseWithoutWriteRights,
    ::testing::Values(WriteRights{"WritableFileAndFolder", 0644, 0755, openThenDeleteAWord, false, nullptr},
                      WriteRights{"ReadOnlyFile", 0444, 0755, openOnly, false, "не удалось открыть для записи"},
                      WriteRights{"ReadOnlyFolder", 0644, 0555, openOnly, true, "не удалось открыть для записи"},
                      WriteRights{"FolderLostAfterTheOpen", 0644, 0755, openThenLoseTheFolderThenDeleteAWord, true,
                                  "не удалось удалить запись"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelkora::test
