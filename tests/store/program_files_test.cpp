#include "store/program_files.h"

#include <gtest/gtest.h>

#include "tests/support/game_folder.h"

namespace pelkora::test {
namespace {

TEST(PathInCurrentFolder, FollowsTheCurrentFolderAtEachCall) {
    const auto before = PathInCurrentFolder("pelbase.mdb");
    EXPECT_EQ(before, std::filesystem::current_path() / "pelbase.mdb");
    test::GameFolder folder;
    EXPECT_EQ(PathInCurrentFolder("pelbase.mdb"), folder.file("pelbase.mdb"));
    EXPECT_NE(PathInCurrentFolder("pelbase.mdb"), before);
}

TEST(VersionLine, IsTheRunningProgramsNameAndTheProjectVersion) {
    // This test runs as store_tests; the game itself runs as Pelkora.
    EXPECT_EQ(VersionLine(), "store_tests 2.0.78");
}

}  // namespace
}  // namespace pelkora::test
