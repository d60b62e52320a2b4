// The checks made before the main window is shown: the game's files are in
// the current folder, the word tables hold their delivered counts and the
// best-players table is fit for its readers.
#pragma once

#include <string_view>

#include "game/game_state.h"

namespace pelkora {

// Shows a start-up check's critical message box; the main window carries it out.
class StartupMessages {
public:
    virtual ~StartupMessages() = default;
    // text is Windows-1251, its two lines joined by CR LF.
    virtual void ShowStartupFailure(std::string_view text) = 0;
};

// Tests the required files, then, when none is missing, the word tables and,
// when they hold their counts, Players with a name entry's write and each
// theme's working table with a refill, both rolled back. A Players table its
// readers would refuse or the name entry could not write, or a working table
// the refill could not fill, sets startupFailed and throws their StoreError,
// which names the file, the table and what is wrong; the file is left as it
// was. CheckWordTables opens each theme's word table in turn and leaves
// g.wordTable on the last theme checked, the database closed: app/ relies on
// that and sets the start theme's tables again before a game.
void CheckRequiredFiles(GameState& g, StartupMessages& messages);
void CheckWordTables(GameState& g, StartupMessages& messages);

}  // namespace pelkora
