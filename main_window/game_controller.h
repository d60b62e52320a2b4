// Carries out the player's input on the main window: the gallery, the letter
// keys, the cancel and continue buttons, the settings menus, the new game, the
// best-players and help panels and the name entry.
#pragma once

#include <optional>
#include <string_view>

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
    const std::optional<PendingNameEntry>& pendingNameEntry() const { return pending_; }

private:
    // Passes every view operation on to the window, and notes the row, column
    // and score of each name entry that a records check opens.
    class EntryWatch : public GameView {
    public:
        EntryWatch(GameState& g, GameView& view, std::optional<PendingNameEntry>& pending)
            : g_(g), view_(view), pending_(pending) {}
        void SetCellText(int cell, std::string_view text) override { view_.SetCellText(cell, text); }
        std::string CellText(int cell) const override { return view_.CellText(cell); }
        void SetCellFaceUp(int cell, bool faceUp) override { view_.SetCellFaceUp(cell, faceUp); }
        void PlaceCell(int cell, int left, int top) override { view_.PlaceCell(cell, left, top); }
        void SetCellVisible(int cell, bool visible) override { view_.SetCellVisible(cell, visible); }
        void ShowTriesLeft(int number) override { view_.ShowTriesLeft(number); }
        void ShowWordsLeft(int number) override { view_.ShowWordsLeft(number); }
        void ShowScore(int number) override { view_.ShowScore(number); }
        void ShowSettings(std::string_view mode, std::string_view difficulty, std::string_view theme) override {
            view_.ShowSettings(mode, difficulty, theme);
        }
        void SetPanelVisible(Panel panel, bool visible) override { view_.SetPanelVisible(panel, visible); }
        void SetKeysEnabled(bool enabled) override { view_.SetKeysEnabled(enabled); }
        void SetCancelEnabled(bool enabled) override { view_.SetCancelEnabled(enabled); }
        void SetContinueEnabled(bool enabled) override { view_.SetContinueEnabled(enabled); }
        void SetPortraitsEnabled(bool enabled) override { view_.SetPortraitsEnabled(enabled); }
        void SetPortraitVisible(int portrait, bool visible) override { view_.SetPortraitVisible(portrait, visible); }
        void SetPortraitRaised(int portrait, bool raised) override { view_.SetPortraitRaised(portrait, raised); }
        void SetMessage(std::string_view text, int fontSize) override { view_.SetMessage(text, fontSize); }
        void OpenNameEntry(int score) override;
        void SetSettingsMenusEnabled(bool enabled) override { view_.SetSettingsMenusEnabled(enabled); }
        void SetMenuChecked(MenuItem item, bool checked) override { view_.SetMenuChecked(item, checked); }
        void SetMenuEnabled(MenuItem item, bool enabled) override { view_.SetMenuEnabled(item, enabled); }
        void SetWindowMinimised(bool minimised) override { view_.SetWindowMinimised(minimised); }
        void SetWindowEnabled(bool enabled) override { view_.SetWindowEnabled(enabled); }
        void AppendHelpText(std::string_view text) override { view_.AppendHelpText(text); }

    private:
        GameState& g_;
        GameView& view_;
        std::optional<PendingNameEntry>& pending_;
    };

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
    std::optional<PendingNameEntry> pending_;
    EntryWatch view_;
};

}  // namespace pelkora
