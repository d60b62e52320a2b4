// A GameView for tests of the rules: it keeps the current state of every
// control it was told about, starting from the main window's load state, and
// an ordered log of the calls it received.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_view.h"
#include "game/start_message.h"

namespace pelkora::test {

struct RecordedCell {
    std::string text;  // Windows-1251, exactly as last set
    bool faceUp = false;
    int left = 0;
    int top = 0;
    bool visible = false;
};

class RecordingGameView : public GameView {
public:
    RecordingGameView();

    // GameView
    void SetCellText(int cell, std::string_view text) override;
    std::string CellText(int cell) const override;
    void SetCellFaceUp(int cell, bool faceUp) override;
    void PlaceCell(int cell, int left, int top) override;
    void SetCellVisible(int cell, bool visible) override;
    void ShowTriesLeft(int number) override;
    void ShowWordsLeft(int number) override;
    void ShowScore(int number) override;
    void ShowSettings(std::string_view mode, std::string_view difficulty, std::string_view theme) override;
    void SetPanelVisible(Panel panel, bool visible) override;
    void SetKeysEnabled(bool enabled) override;
    void SetCancelEnabled(bool enabled) override;
    void SetContinueEnabled(bool enabled) override;
    void SetPortraitsEnabled(bool enabled) override;
    void SetPortraitVisible(int portrait, bool visible) override;
    void SetPortraitRaised(int portrait, bool raised) override;
    void SetMessage(std::string_view text, int fontSize) override;
    void OpenNameEntry(int score) override;
    void SetSettingsMenusEnabled(bool enabled) override;
    void SetMenuChecked(MenuItem item, bool checked) override;
    void SetMenuEnabled(MenuItem item, bool enabled) override;
    void SetWindowMinimised(bool minimised) override;
    void SetWindowEnabled(bool enabled) override;
    void AppendHelpText(std::string_view text) override;

    // The pressed key disabling itself: the window's own step, not a view
    // operation, so it is not logged.
    void disableKey(int key);

    // State of the controls. Texts are Windows-1251.
    std::array<RecordedCell, kCellCount> cells;
    std::string triesLeft = "0";                   // Label3(0)
    std::string wordsLeft = "0";                   // Label3(1)
    std::string score = "0";                       // Label3(2)
    std::array<std::string, 3> settings;           // Label5(3..5): mode, difficulty, theme
    std::array<bool, kPanelCount> panelVisible{};  // Frame1..Frame5
    std::array<bool, kKeyCount> keyEnabled{};
    bool cancelEnabled = false;
    bool continueEnabled = false;
    std::array<bool, kPortraitCount> portraitEnabled{};
    std::array<bool, kPortraitCount> portraitVisible{};
    std::array<bool, kPortraitCount> portraitRaised{};
    std::string message;
    int messageFontSize = kMessageFontLarge;
    std::string nameScore;                       // Label6
    std::array<bool, 3> settingsMenusEnabled{};  // skill, temas, rezim
    std::array<bool, kMenuItemCount> menuChecked{};
    std::array<bool, kMenuItemCount> menuEnabled{};
    bool windowMinimised = false;
    bool windowEnabled = true;
    std::string helpText;

    bool panel(Panel p) const { return panelVisible[static_cast<int>(p)]; }
    bool checked(MenuItem item) const { return menuChecked[static_cast<int>(item)]; }
    bool enabled(MenuItem item) const { return menuEnabled[static_cast<int>(item)]; }
    bool allKeysEnabled(bool value) const;
    int visiblePortraitCount() const;

    // The texts of cells 0..n-1 joined, n being the number of visible cells
    // from cell 0 on: the word laid out, as the player would read it face up.
    std::string laidOutWord() const;

    // The ordered calls, one line each, e.g. "SetPanelVisible(Frame1,true)";
    // texts in them are UTF-8 so that tests and failures read plainly.
    std::vector<std::string> log;
    void clearLog() { log.clear(); }
    // How many log lines start with prefix.
    int count(std::string_view prefix) const;
    // Index of the first log line equal to line at or after from, or -1.
    int find(std::string_view line, int from = 0) const;

    void record(std::string line) { log.push_back(std::move(line)); }
};

// The picture window as the rules see it; it writes into the main view's log
// when given one, so that orders across both can be checked.
class RecordingPictureView : public GirlPictureView {
public:
    explicit RecordingPictureView(RecordingGameView* sharedLog = nullptr) : sharedLog_(sharedLog) {}
    void ShowGirlPicture(int level) override;
    void BringPictureForward() override { ++broughtForward; }

    std::vector<int> shown;  // levels whose picture was shown, in order
    int broughtForward = 0;

private:
    RecordingGameView* sharedLog_;
};

}  // namespace pelkora::test
