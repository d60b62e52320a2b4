/*
 * Fills the help box with the version line and then the help file's whole text, which is read in
 * one go through a stream opened on the program's file system.
 */
#include "store/help_text.h"

#include "game/game_files.h"
#include "platform/cp1251.h"
#include "store/program_files.h"

namespace pelkora {

void LoadHelpText(GameState& g, GameView& view) {
    view.AppendHelpText(VersionLine() + std::string(kLineBreak));
    const auto textPath = PathInCurrentFolder(kHelpFileName);
    OpenTextForReading(g, textPath);
    const std::string text = g.textStream->ReadAll();
    view.AppendHelpText(text);
    g.textStream->Close();
}

void OpenTextForReading(GameState& g, const std::filesystem::path& textPath) {
    g.textStream = ProgramFileSystem(g).OpenTextStream(textPath);
}

}  // namespace pelkora
