// A game on a fresh copy of the built game database in a temporary game
// folder, with helpers that write special words and scores into that copy.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "platform/field_value.h"
#include "tests/rules/player_actions.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_game_view.h"

namespace pelkora::test {

// The Name fields of a table, in its record order.
std::vector<FieldValue> ReadNames(std::string_view table);
// Replaces every record of a word or working table by these Names.
void WriteNames(std::string_view table, const std::vector<FieldValue>& names);
// Words of capitals and hyphens, which stand for themselves in the stored form.
void WriteWords(std::string_view table, const std::vector<std::string_view>& words);
// Puts these values into the field at scoreColumn of Players rows 1 to 3.
void WriteScores(int scoreColumn, const std::array<FieldValue, 3>& rows);

class GameWithDatabase : public ::testing::Test {
protected:
    GameWithDatabase();

    pelkora::test::GameFolder folder;
    GameState g;
    RecordingGameView view;
    RecordingPictureView pictures{&view};
    Player player{g, view, pictures};
};

}  // namespace pelkora::test
