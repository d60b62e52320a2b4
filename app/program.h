// The running program: the game state and the three windows, loaded and
// unloaded as the game's life cycle asks, from start-up to shutdown.
#pragma once

#include <memory>
#include <string_view>

#include <QObject>

#include "app/critical_message.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "main_window/game_controller.h"
#include "main_window/gmenu.h"
#include "store/startup_checks.h"
#include "windows/girls_window.h"
#include "windows/oprog.h"

namespace pelkora {

class MusicControl;
class MusicPlayer;

// The exit status of a run whose start-up checks failed: the user has been
// told why, and nothing else ran.
inline constexpr int kExitStartupFailed = 2;

class Program : public QObject,
                private OProgOwner,
                private StartupMessages,
                private GirlPictureView,
                private ProgramCommands {
    Q_OBJECT
public:
    // failure: where a failure inside a window's handler goes.
    // question: the cancel button's question; the message box when none is given.
    Program(MusicPlayer& player, CriticalMessage& message, FailureReport& failure, CancelQuestion* question = nullptr);
    ~Program() override;

    // Loads the main window, hidden, and runs its load handler. False when the
    // start-up checks failed: the program has then ended already.
    bool Start();

    bool hasEnded() const { return ended_; }

    // The loaded windows, or null; for tests.
    GMenu* gmenu() const { return gmenu_; }
    OProg* oprog() const { return oprog_; }
    GIrls* girls() const { return girls_; }
    GameState& state() { return g_; }

signals:
    // The last window is gone: the event loop may end.
    void ended();

private:
    bool GMenuLoad();
    void GMenuUnloadHandler();
    void UnloadGMenu();

    void LoadOProg();
    void ShowOProg();
    void UnloadGIrls();

    // OProgOwner
    void UnloadOProg() override;
    void LoadGIrls() override;
    void ShowGMenu() override;
    // StartupMessages
    void ShowStartupFailure(std::string_view text) override;
    // GirlPictureView: the picture window, loaded first if it is not.
    void ShowGirlPicture(int level) override;
    void BringPictureForward() override;
    // ProgramCommands
    void PlayMusic() override;
    void StopMusic() override;
    void ShowAbout() override;
    void Exit() override;

    GameState g_;
    MusicPlayer& player_;
    CriticalMessage& message_;
    FailureReport& failure_;
    CancelQuestion* question_;
    std::unique_ptr<CancelQuestion> ownQuestion_;

    // Each window exists exactly while it is loaded. An unloaded window is
    // destroyed once the event that unloaded it is over, as it may be that
    // window's own event.
    GMenu* gmenu_ = nullptr;
    OProg* oprog_ = nullptr;
    GIrls* girls_ = nullptr;
    std::unique_ptr<MusicControl> music_;
    std::unique_ptr<GameController> controller_;
    bool musicStarted_ = false;
    bool unloadingGMenu_ = false;
    bool ended_ = false;
};

}  // namespace pelkora
