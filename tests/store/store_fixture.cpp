#include "tests/store/store_fixture.h"

#include <filesystem>

namespace pelkora::test {

int StoreTest::openHandlesOnDatabase() const {
    const auto database = std::filesystem::canonical(folder.database());
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target == database) ++count;
    }
    return count;
}

}  // namespace pelkora::test
