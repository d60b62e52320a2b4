/*
 * Each GameView call first updates the mirrored control state and then appends one line to log.
 * State keeps Windows-1251 bytes as given, while log lines carry the texts converted to UTF-8. The
 * constructor seeds state from the window's layout constants and records nothing, so log starts
 * empty. Queries such as laidOutWord, count and find read that state or log. RecordingPictureView
 * keeps its own list of levels and also writes into a main view's log when one is given, so one
 * log shows the order across both.
 */
#include "tests/support/recording_game_view.h"

#include <algorithm>

#include "game/letter_cells.h"
#include "game/settings_tables.h"
#include "platform/cp1251.h"

namespace pelkora::test {

namespace {

// Spelled as C++ literals so lines read like "SetPanelVisible(Frame1,true)".
std::string flag(bool value) { return value ? "true" : "false"; }

// For log lines only; the stored state keeps the original bytes.
std::string text(std::string_view cp1251Text) { return cp1251::toUtf8(cp1251Text); }

}  // namespace

// Cells stand in one row: cell i starts at kFirstCellLeft + kCellStep * i, so cell 2 is at
// kFirstCellLeft + 2 * kCellStep. All cells are empty and face down, and only cell 0 is visible;
// keys start disabled from the value-initialised array.
RecordingGameView::RecordingGameView() {
    // The main window as it stands when loaded.
    for (int i = 0; i < kCellCount; ++i)
        cells[i] = RecordedCell{"", false, kFirstCellLeft + kCellStep * i, kCellTopAtLoad, i == 0};
    panelVisible[0] = true;
    portraitEnabled.fill(true);
    for (int i = 0; i < kPortraitCount; ++i) portraitVisible[i] = visibleAtStart(i);
    message = kStartMessage;
    settingsMenusEnabled.fill(true);
    for (std::size_t i = 0; i < kMenuItemCount; ++i) {
        menuEnabled[i] = enabledAtStart(MenuItem(i));
        menuChecked[i] = checkedAtStart(MenuItem(i));
    }
}

void RecordingGameView::SetCellText(int cell, std::string_view value) {
    // at() throws std::out_of_range for a cell outside the array, so a bad index from the rules
    // fails the test.
    cells.at(cell).text = std::string(value);
    record("SetCellText(" + std::to_string(cell) + "," + text(value) + ")");
}

std::string RecordingGameView::CellText(int cell) const { return cells.at(cell).text; }

void RecordingGameView::SetCellFaceUp(int cell, bool faceUp) {
    cells.at(cell).faceUp = faceUp;
    record("SetCellFaceUp(" + std::to_string(cell) + "," + flag(faceUp) + ")");
}

void RecordingGameView::PlaceCell(int cell, int left, int top) {
    cells.at(cell).left = left;
    cells.at(cell).top = top;
    record("PlaceCell(" + std::to_string(cell) + "," + std::to_string(left) + "," + std::to_string(top) + ")");
}

void RecordingGameView::SetCellVisible(int cell, bool visible) {
    cells.at(cell).visible = visible;
    record("SetCellVisible(" + std::to_string(cell) + "," + flag(visible) + ")");
}

void RecordingGameView::ShowTriesLeft(int number) {
    // Kept as text, the way the label would show it.
    triesLeft = std::to_string(number);
    record("ShowTriesLeft(" + triesLeft + ")");
}

void RecordingGameView::ShowWordsLeft(int number) {
    wordsLeft = std::to_string(number);
    record("ShowWordsLeft(" + wordsLeft + ")");
}

void RecordingGameView::ShowScore(int number) {
    score = std::to_string(number);
    record("ShowScore(" + score + ")");
}

void RecordingGameView::ShowSettings(std::string_view mode, std::string_view difficulty, std::string_view theme) {
    settings = {std::string(mode), std::string(difficulty), std::string(theme)};
    record("ShowSettings(" + text(mode) + "," + text(difficulty) + "," + text(theme) + ")");
}

void RecordingGameView::SetPanelVisible(Panel p, bool visible) {
    panelVisible[static_cast<int>(p)] = visible;
    record("SetPanelVisible(" + std::string(panelName(p)) + "," + flag(visible) + ")");
}

void RecordingGameView::SetKeysEnabled(bool enabled) {
    // One log line for the whole keyboard, not one per key.
    keyEnabled.fill(enabled);
    record("SetKeysEnabled(" + flag(enabled) + ")");
}

void RecordingGameView::SetCancelEnabled(bool enabled) {
    cancelEnabled = enabled;
    record("SetCancelEnabled(" + flag(enabled) + ")");
}

void RecordingGameView::SetContinueEnabled(bool enabled) {
    continueEnabled = enabled;
    record("SetContinueEnabled(" + flag(enabled) + ")");
}

void RecordingGameView::SetPortraitsEnabled(bool enabled) {
    portraitEnabled.fill(enabled);
    record("SetPortraitsEnabled(" + flag(enabled) + ")");
}

void RecordingGameView::SetPortraitVisible(int portrait, bool visible) {
    portraitVisible.at(portrait) = visible;
    record("SetPortraitVisible(" + std::to_string(portrait) + "," + flag(visible) + ")");
}

void RecordingGameView::SetPortraitRaised(int portrait, bool raised) {
    portraitRaised.at(portrait) = raised;
    record("SetPortraitRaised(" + std::to_string(portrait) + "," + flag(raised) + ")");
}

void RecordingGameView::SetMessage(std::string_view value, int fontSize) {
    messageFontSize = fontSize;
    message = std::string(value);
    record("SetMessage(" + text(value) + "," + std::to_string(fontSize) + ")");
}

void RecordingGameView::OpenNameEntry(int number) {
    // The name panel is shown in state as well, but only the OpenNameEntry line is logged, so
    // count("SetPanelVisible") does not include it.
    panelVisible[static_cast<int>(Panel::Frame3)] = true;
    nameScore = std::to_string(number);
    record("OpenNameEntry(" + nameScore + ")");
}

void RecordingGameView::SetSettingsMenusEnabled(bool enabled) {
    settingsMenusEnabled.fill(enabled);
    record("SetSettingsMenusEnabled(" + flag(enabled) + ")");
}

void RecordingGameView::SetMenuChecked(MenuItem item, bool value) {
    menuChecked[static_cast<int>(item)] = value;
    record("SetMenuChecked(" + std::string(menuItemName(item)) + "," + flag(value) + ")");
}

void RecordingGameView::SetMenuEnabled(MenuItem item, bool value) {
    menuEnabled[static_cast<int>(item)] = value;
    record("SetMenuEnabled(" + std::string(menuItemName(item)) + "," + flag(value) + ")");
}

void RecordingGameView::SetWindowMinimised(bool minimised) {
    windowMinimised = minimised;
    record("SetWindowMinimised(" + flag(minimised) + ")");
}

void RecordingGameView::SetWindowEnabled(bool enabled) {
    windowEnabled = enabled;
    record("SetWindowEnabled(" + flag(enabled) + ")");
}

void RecordingGameView::AppendHelpText(std::string_view value) {
    // The help text grows across calls, while each log line holds only the piece added.
    helpText += value;
    record("AppendHelpText(" + text(value) + ")");
}

void RecordingGameView::disableKey(int key) { keyEnabled.at(key) = false; }

bool RecordingGameView::allKeysEnabled(bool value) const {
    // With false it asks whether every key is disabled.
    return std::all_of(keyEnabled.begin(), keyEnabled.end(), [value](bool k) { return k == value; });
}

int RecordingGameView::visiblePortraitCount() const {
    return int(std::count(portraitVisible.begin(), portraitVisible.end(), true));
}

std::string RecordingGameView::laidOutWord() const {
    std::string word;
    for (const RecordedCell& cell : cells) {
        // The word ends at the first hidden cell: with cells 0 and 1 visible holding "A" and "B"
        // and cell 2 hidden, the word is "AB" whatever later cells hold.
        if (!cell.visible) break;
        word += cell.text;
    }
    return word;
}

int RecordingGameView::count(std::string_view prefix) const {
    return int(std::count_if(log.begin(), log.end(), [prefix](const std::string& line) {
        // A prefix match, so "SetCell" counts SetCellText, SetCellFaceUp and SetCellVisible lines
        // alike. A line shorter than the prefix never matches.
        return std::string_view(line).substr(0, prefix.size()) == prefix;
    }));
}

int RecordingGameView::find(std::string_view line, int from) const {
    // A negative from is treated as 0, so a test can chain find(line, earlier + 1) to check order.
    for (int i = std::max(from, 0); i < int(log.size()); ++i)
        if (log[i] == line) return i;
    return -1;
}

void RecordingPictureView::ShowGirlPicture(int level) {
    shown.push_back(level);
    // The level is always kept in shown; the line goes into the main log only when there is one.
    if (sharedLog_) sharedLog_->record("ShowGirlPicture(" + std::to_string(level) + ")");
}

}  // namespace pelkora::test
