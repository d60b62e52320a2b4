#include "store/help_text.h"

#include "store/program_files.h"

namespace pelkora {

void LoadHelpText(GameState& g, GameView& view) {
    view.AppendHelpText(VersionLine() + "\r\n");
    const auto textPath = PathInCurrentFolder("rushelp.txt");
    OpenTextForReading(g, textPath);
    const std::string text = g.textStream->ReadAll();
    view.AppendHelpText(text);
    g.textStream->Close();
}

void OpenTextForReading(GameState& g, const std::filesystem::path& textPath) {
    if (!g.fileSystem) g.fileSystem = std::make_unique<FileSystem>();
    g.textStream = g.fileSystem->OpenTextStream(textPath);
}

}  // namespace pelkora
