// A game on a fresh copy of the built game database in a temporary game
// folder; tests write special words and scores into that copy through
// tests/support/test_database.h.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "tests/rules/player_actions.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_game_view.h"
#include "tests/support/test_database.h"

namespace pelkora::test {

class GameWithDatabase : public ::testing::Test {
protected:
    GameWithDatabase();

    std::filesystem::path database() const { return folder.database(); }

    pelkora::test::GameFolder folder;
    GameState g;
    RecordingGameView view;
    RecordingPictureView pictures{&view};
    Player player{g, view, pictures};
};

}  // namespace pelkora::test
