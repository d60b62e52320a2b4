/*
 * Draws each of a level's words at random from the theme's working table, deleting it there so it
 * is not drawn again, and lays it out as cells. Guessed letters are then applied to those cells:
 * hits show cells and add score, running out of tries ends the game, and the level's last word
 * turns the tries left into points.
 */
#include "rules/word_play.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/database_layout.h"
#include "game/game_files.h"
#include "game/letter_cells.h"
#include "platform/cp1251.h"
#include "platform/store_error.h"
#include "rules/game_end.h"
#include "rules/game_setup.h"
#include "store/game_database.h"
#include "store/program_files.h"
#include "store/word_decoder.h"

namespace pelkora {

namespace {

// Points for each try left when the level's last word is solved: three tries left add 30.
constexpr int kLevelBonusPerTry = 10;

// A cell's text for a letter code.
std::string Letter(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }

[[noreturn]] void ThrowNoWords(const GameState& g) {
    throw StoreError("Для темы «" + cp1251::toUtf8(g.themeName) + "» нет ни одного слова: таблица " + g.wordTable +
                     " файла " + quotedPath(PathInCurrentFolder(kDatabaseName)) + " не содержит слов.");
}

// floor(u × count) for u = next / 2^32, computed exactly in integers.
int DrawPosition(GameState& g, int count) {
    const std::uint64_t next = g.random();
    // For a draw below 2^32 the product fits in 64 bits and the shift gives 0..count-1: next
    // 3·2^30 with count 4 gives 3.
    return static_cast<int>((next * static_cast<std::uint64_t>(count)) >> 32);
}

// Opens the database and reads the drawn record's Name. Records whose Name
// holds nothing are deleted and the draw made again; a second run of the
// working table dry without a word means the theme has none to give.
std::string DrawStoredWord(GameState& g) {
    bool emptiedByBlanks = false;
    for (;;) {
        RefillWorkTable(g);
        OpenGameDatabase(g);
        Recordset& work = *g.workRecordset;
        const int workRecordCount = work.recordCount();
        if (workRecordCount == 0) ThrowNoWords(g);
        const int position = DrawPosition(g, workRecordCount);
        for (int i = 0; i < position; ++i) work.moveNext();
        const FieldValue name = work.field(kWordField);
        if (!name.isNull() && !name.asText().empty()) return name.asText();
        work.deleteCurrent();
        CloseGameDatabase(g);
        // A blank that was the table's last record empties it, and the next pass refills it; when
        // that happens a second time, the theme has no word to give.
        if (workRecordCount == 1) {
            if (emptiedByBlanks) ThrowNoWords(g);
            emptiedByBlanks = true;
        }
    }
}

}  // namespace

void DrawNewWord(GameState& g, GameView& view) {
    const CloseGameDatabaseOnExit close(g);  // no handle outlives the draw, however it ends
    const std::string stored = DrawStoredWord(g);
    g.wordLength = std::min(static_cast<int>(stored.size()), kCellCount);
    g.currentWord = stored.substr(0, g.wordLength);
    // The draw left the database open and its working recordset on the drawn record, so this
    // deletes exactly that word.
    g.workRecordset->deleteCurrent();
    DecodeWord(g);
    if (g.wordLength >= 2) g.cellLeft = kWordStartLeft[g.wordLength];
    for (int cell = 0; cell < g.wordLength; ++cell) {
        view.SetCellVisible(cell, true);
        view.SetCellFaceUp(cell, false);
        view.SetCellText(cell, std::string_view(g.currentWord).substr(cell, 1));
        view.PlaceCell(cell, g.cellLeft, kWordCellTop);
        g.cellLeft += g.cellStep;
    }
    // Hyphens are shown at once and counted as shown, so the word is solved once its letters alone
    // have been guessed.
    for (int cell = 0; cell < g.wordLength; ++cell) {
        if (view.CellText(cell) == "-") {
            view.SetCellFaceUp(cell, true);
            g.lettersShown += 1;
        }
    }
}

void GuessLetter(GameState& g, GameView& view) {
    const int wordLength = g.wordLength;
    for (int cell = 0; cell < wordLength; ++cell) {
        // A kLetterI key also matches a kLetterShortI cell; after the hit the code goes back to
        // kLetterI, so later cells compare against kLetterI again.
        if (g.letterCode == kLetterI && view.CellText(cell) == Letter(kLetterShortI)) g.letterCode = kLetterShortI;
        if (view.CellText(cell) == Letter(g.letterCode)) {
            view.SetCellFaceUp(cell, true);
            g.score += g.pointsPerLetter;
            view.ShowScore(g.score);
            g.lettersShown += 1;
            // Each hit gives back a try to offset the one taken after the loop: two hits from 5
            // tries leave 6, and a miss leaves 4.
            g.triesLeft += 1;
            if (g.letterCode == kLetterShortI) g.letterCode = kLetterI;
        }
    }
    g.triesLeft -= 1;
    view.ShowTriesLeft(g.triesLeft);
    if (g.triesLeft == 0) LoseGame(g, view);
    if (g.lettersShown == g.wordLength) FinishWord(g, view);
}

void LoseGame(GameState& g, GameView& view) {
    // EndGame runs while score still holds the game's total; the score is zeroed only afterwards.
    EndGame(g, view);
    g.stage = Choosing;
    g.score = 0;
    g.lettersShown = 0;
    DisableKeyboard(g, view);
}

void FinishWord(GameState& g, GameView& view) {
    g.lettersShown = 0;
    view.SetContinueEnabled(true);
    DisableKeyboard(g, view);
    g.wordsLeft -= 1;
    view.ShowWordsLeft(g.wordsLeft);
    if (g.wordsLeft != 0) return;
    const int bonusTries = g.triesLeft;
    g.stage = WordSolved;
    for (int i = 0; i < bonusTries; ++i) {
        g.triesLeft -= 1;
        view.ShowTriesLeft(g.triesLeft);
        g.score += kLevelBonusPerTry;
        view.ShowScore(g.score);
    }
}

}  // namespace pelkora
