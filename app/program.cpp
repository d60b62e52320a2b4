#include "app/program.h"

#include <QCoreApplication>

#include "game/settings_tables.h"
#include "main_window/game_controller.h"
#include "main_window/music_control.h"
#include "main_window/widget_text.h"
#include "platform/midi_player.h"
#include "rules/game_setup.h"
#include "store/help_text.h"
#include "windows/window_in_front.h"

namespace pelkora {
namespace {

// Hides the window and destroys it once the event in hand is over, which may
// be one of the window's own events.
template <typename Window>
void destroyLater(Window*& window) {
    Window* gone = window;
    window = nullptr;
    gone->hide();
    gone->deleteLater();
}

}  // namespace

Program::Program(MusicPlayer& player, CriticalMessage& message, FailureReport& failure, CancelQuestion* question)
    : player_(player), message_(message), failure_(failure), question_(question) {}

Program::~Program() {
    // Windows unloaded but not yet destroyed go now; the rest with the program.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    controller_.reset();
    music_.reset();
    delete oprog_;
    delete girls_;
    delete gmenu_;
}

bool Program::Start() {
    gmenu_ = new GMenu();  // its design keeps it hidden
    if (question_ == nullptr) {
        ownQuestion_ = std::make_unique<MessageBoxCancelQuestion>(gmenu_);
        question_ = ownQuestion_.get();
    }
    music_ = std::make_unique<MusicControl>(g_, *gmenu_, player_);
    controller_ = std::make_unique<GameController>(g_, *gmenu_, static_cast<GirlPictureView&>(*this), *question_,
                                                   static_cast<ProgramCommands&>(*this), failure_);
    connect(gmenu_, &GMenu::closeRequested, this, guarded(failure_, [this] { UnloadGMenu(); }));
    return GMenuLoad();
}

bool Program::GMenuLoad() {
    LoadOProg();
    SetStartValues(g_);
    CheckRequiredFiles(g_, *this);
    if (g_.startupFailed) {
        UnloadGMenu();
        return false;
    }
    LoadHelpText(g_, *gmenu_);
    // The word-table check has moved these on; a game starts on the start theme.
    g_.workTable = kStartTheme.workTable;
    g_.wordTable = kStartTheme.wordTable;
    music_->StartFirstTrack();
    musicStarted_ = true;
    ShowOProg();
    return true;
}

void Program::PlayMusic() { music_->Play(); }
void Program::StopMusic() { music_->Stop(); }
void Program::ShowAbout() { ShowOProg(); }
void Program::Exit() { UnloadGMenu(); }

void Program::UnloadGMenu() {
    if (gmenu_ == nullptr || unloadingGMenu_) return;
    unloadingGMenu_ = true;
    GMenuUnloadHandler();
    // The music goes with the main window.
    music_.reset();
    if (musicStarted_) player_.stop();
    destroyLater(gmenu_);
    unloadingGMenu_ = false;
    ended_ = true;
    emit ended();
}

void Program::GMenuUnloadHandler() {
    UnloadOProg();
    UnloadGIrls();
}

void Program::LoadOProg() {
    if (oprog_ == nullptr) oprog_ = new OProg(*this);
}

void Program::ShowOProg() {
    LoadOProg();
    // An about box open already may be minimised or filling the screen.
    bringToFront(*oprog_, kEveryState);
}

void Program::UnloadOProg() {
    if (oprog_ == nullptr) return;
    // Taken out first, so that the handler finds the window unloaded.
    OProg* window = oprog_;
    oprog_ = nullptr;
    window->UnloadHandler();
    destroyLater(window);
}

void Program::LoadGIrls() {
    if (girls_ == nullptr) girls_ = new GIrls(*gmenu_);
}

void Program::UnloadGIrls() {
    if (girls_ != nullptr) destroyLater(girls_);
}

void Program::ShowGMenu() {
    // While the main window is being unloaded there is nothing to show; the
    // hand-over of a splash unloaded with it must not flash it on the screen.
    if (gmenu_ == nullptr || unloadingGMenu_) return;
    gmenu_->show();
}

void Program::ShowStartupFailure(std::string_view text) { message_.Show(widgetText(text)); }

void Program::ShowGirlPicture(int level) {
    LoadGIrls();
    girls_->ShowGirlPicture(level);
}

void Program::BringPictureForward() {
    if (girls_ != nullptr) girls_->BringPictureForward();
}

}  // namespace pelkora
