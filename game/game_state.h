// The one record of the running program. A default-constructed state is the
// program's start: every field zero, false, empty or none; SetStartValues gives
// the values the main window's load sets.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "game/database_layout.h"
#include "platform/file_system.h"
#include "platform/record_set.h"

namespace pelkora {

// Values of the stage counter; the counter itself is a plain integer and may
// be moved outside this range by the continue button.
enum Stage : int { Choosing = 0, Playing = 1, WordSolved = 2, LevelDone = 3, Returning = 4 };

struct GameState {
    // Settings (texts are Windows-1251).
    std::string modeName;
    int extraWords = 0;
    std::string difficultyName;
    int triesPerWord = 0;
    int pointsPerLetter = 0;
    int scoreColumn = 0;
    std::string themeName;
    std::string wordTable;
    std::string workTable;

    // Progress of the game.
    int level = 0;
    int stage = Choosing;
    int levelsDone = 0;
    int triesLeft = 0;
    int wordsLeft = 0;
    int score = 0;
    int recordPosition = 0;
    // recordPosition when no row of the best players is to be written: the
    // one past the last.
    static constexpr int kNoRecordRow = kPlayersRows + 1;
    // The score column of the records check that set recordPosition: the name
    // goes there even if the difficulty has changed since.
    int recordColumn = 0;

    // Current word and letter cells.
    std::string currentWord;
    int wordLength = 0;
    int lettersShown = 0;
    std::uint8_t letterCode = 0;
    int cellLeft = 0;
    int cellStep = 0;

    // Program.
    bool startupFailed = false;
    bool musicOn = false;
    int musicTrack = 0;

    // Handles.
    std::unique_ptr<FileSystem> fileSystem;
    std::unique_ptr<TextStream> textStream;
    std::shared_ptr<Database> database;
    std::unique_ptr<Recordset> wordRecordset;
    std::unique_ptr<Recordset> workRecordset;
    std::unique_ptr<Recordset> playersRecordset;

    // The runtime's random sequence: never seeded, so every run draws the same numbers.
    std::mt19937 random;
};

}  // namespace pelkora
