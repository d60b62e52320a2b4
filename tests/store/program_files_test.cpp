/*
 * Tests that PathInCurrentFolder resolves against the current folder on every call and names a
 * deleted current folder in its StoreError, and that VersionLine joins the running program's name
 * with the version.
 */
#include "store/program_files.h"

#include <gtest/gtest.h>

#include "game/game_files.h"
#include "platform/store_error.h"
#include "tests/platform/error_text.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

TEST(PathInCurrentFolder, FollowsTheCurrentFolderAtEachCall) {
    const auto before = PathInCurrentFolder(kDatabaseName);
    EXPECT_EQ(before, std::filesystem::current_path() / kDatabaseName);
    // A GameFolder makes its directory current, as the next two checks require.
    test::GameFolder folder;
    EXPECT_EQ(PathInCurrentFolder(kDatabaseName), folder.file(kDatabaseName));
    EXPECT_NE(PathInCurrentFolder(kDatabaseName), before);
}

TEST(PathInCurrentFolder, ACurrentFolderDeletedMeanwhileIsNamedInTheFailure) {
    test::GameFolder folder;
    // Resolved before the removal, since canonical fails on a path that no longer exists.
    const auto path = std::filesystem::canonical(folder.path());
    std::filesystem::remove_all(path);
    const std::string message = test::errorText<StoreError>([] { PathInCurrentFolder(kMusicFiles[1]); });
    EXPECT_EQ(message, "Текущая папка «" + path.string() +
                           "», в которой лежат файлы игры, удалена: файл mus2.mid в ней не найти.");
}

TEST(VersionLine, IsTheRunningProgramsNameAndTheProjectVersion) {
    // This test runs as store_tests; the game itself runs as Pelkora.
    EXPECT_EQ(VersionLine(), "store_tests 2.0.78");
}

}  // namespace
}  // namespace pelkora::test
