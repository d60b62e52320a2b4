// A game state on a temporary game folder, with helpers that look at the
// folder's database from outside the store.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/settings_tables.h"
#include "store/startup_checks.h"
#include "tests/support/game_folder.h"

namespace pelkora::test {

// The start-up checks' messages, as shown, in order.
class RecordingMessages : public StartupMessages {
public:
    void ShowStartupFailure(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { useTheme(kThemes[0]); }

    void useTheme(const ThemeRow& theme) {
        g.wordTable = std::string(theme.wordTable);
        g.workTable = std::string(theme.workTable);
    }

    // The Name column of a table, in record order, as stored (Windows-1251).
    std::vector<std::string> storedNames(std::string_view table) const;

    // How many descriptors this process holds open on the folder's pelbase.mdb.
    int openHandlesOnDatabase() const;

    GameFolder folder;
    GameState g;
};

}  // namespace pelkora::test
