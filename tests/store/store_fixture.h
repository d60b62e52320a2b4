// A game state on a temporary game folder, whose database the tests look at
// from outside the store (tests/support/test_database.h).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "game/settings_tables.h"
#include "tests/support/game_folder.h"
#include "tests/support/test_database.h"

namespace pelkora::test {

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { useTheme(kThemes[0]); }

    void useTheme(const ThemeRow& theme) {
        g.wordTable = std::string(theme.wordTable);
        g.workTable = std::string(theme.workTable);
    }

    // How many descriptors this process holds open on the folder's pelbase.mdb.
    int openHandlesOnDatabase() const;

    GameFolder folder;
    GameState g;
};

}  // namespace pelkora::test
