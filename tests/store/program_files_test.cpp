#include "store/program_files.h"

#include <gtest/gtest.h>

#include "game/game_files.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

TEST(PathInCurrentFolder, FollowsTheCurrentFolderAtEachCall) {
    const auto before = PathInCurrentFolder(kDatabaseName);
    EXPECT_EQ(before, std::filesystem::current_path() / kDatabaseName);
    test::GameFolder folder;
    EXPECT_EQ(PathInCurrentFolder(kDatabaseName), folder.file(kDatabaseName));
    EXPECT_NE(PathInCurrentFolder(kDatabaseName), before);
}

TEST(VersionLine, IsTheRunningProgramsNameAndTheProjectVersion) {
    // This test runs as store_tests; the game itself runs as Pelkora.
    EXPECT_EQ(VersionLine(), "store_tests 2.0.78");
}

}  // namespace
}  // namespace pelkora::test
