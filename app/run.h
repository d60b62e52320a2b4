// The whole program run, from the application object to the exit status.
#pragma once

#include <functional>

class QApplication;

namespace pelkora {

class CriticalMessage;
class MusicPlayer;

// What the game runs with; left empty, the real ones. Tests and the start-up
// measurement fill them in.
struct RunParts {
    CriticalMessage* message = nullptr;  // the critical message box
    MusicPlayer* player = nullptr;       // the MIDI player
    // Sees the application before the main window is loaded.
    std::function<void(QApplication&)> beforeStart;
};

// Exit status 0 after a normal end, 1 after a failure the top-level handler
// reported, 2 after failed start-up checks.
int runPelkora(int argc, char** argv, const RunParts& parts = {});

}  // namespace pelkora
