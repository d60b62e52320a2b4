// Carries out the player's input on the main window: the gallery, the letter
// keys, the cancel and continue buttons, the settings menus, the new game, the
// best-players and help panels and the name entry.
#pragma once

#include <optional>

#include <QObject>

#include "game/game_state.h"
#include "game/game_view.h"
#include "main_window/failure_report.h"
#include "main_window/gmenu.h"
#include "store/best_players.h"

class QWidget;

namespace pelkora {

// Asks whether the game in progress is to end; the player must answer.
class CancelQuestion {
public:
    virtual ~CancelQuestion() = default;
    virtual bool ConfirmEndGame() = 0;
};

// The question as a modal message box over the main window: Yes or No, Yes the
// default, and no other way out.
class MessageBoxCancelQuestion : public CancelQuestion {
public:
    explicit MessageBoxCancelQuestion(QWidget* parent) : parent_(parent) {}
    bool ConfirmEndGame() override;

private:
    QWidget* parent_;
};

// The menu commands that reach beyond the game: the music, the about box and
// the end of the program.
class ProgramCommands {
public:
    virtual ~ProgramCommands() = default;
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void ShowAbout() = 0;
    virtual void Exit() = 0;
};

class GameController : public QObject {
    Q_OBJECT
public:
    // A failure inside a handler goes to failure.
    GameController(GameState& g, GMenu& menu, GirlPictureView& pictures, CancelQuestion& question,
                   ProgramCommands& program, FailureReport& failure, QObject* parent = nullptr);

    // Fills and opens the best-players panel; the database stays open.
    void ShowBestPlayers();

    // The row, column and score that the open name entry will write, if one is open.
    std::optional<PendingNameEntry> pendingNameEntry() const;

private:
    void PortraitClick(int index);
    void PortraitDoubleClick();
    void LetterKeyClick(int index);
    void CommandButtonClick(int index);
    void MenuChoice(MenuItem item);
    void ShowHelp();
    void ClosePanels();
    void NameKeyPress(int code);

    GameState& g_;
    GMenu& menu_;
    GirlPictureView& pictures_;
    CancelQuestion& question_;
    ProgramCommands& program_;
    FailureReport& failure_;
};

}  // namespace pelkora
