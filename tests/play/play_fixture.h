// The main window with its game controller and the picture window on a fresh
// game folder, driven through real clicks and key presses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <QPushButton>
#include <QString>

#include "game/game_files.h"
#include "game/game_state.h"
#include "main_window/game_controller.h"
#include "main_window/gmenu.h"
#include "tests/play/database_file.h"
#include "tests/support/game_folder.h"
#include "windows/girls_window.h"
#include "windows/picture_box.h"

namespace pelkora::test {

// Answers the cancel question as the test says and counts the questions.
class ScriptedQuestion : public CancelQuestion {
public:
    bool ConfirmEndGame() override {
        ++asked;
        return answer;
    }
    bool answer = true;
    int asked = 0;
};

// Notes the menu commands that the controller hands to the program.
class RecordingProgram : public ProgramCommands {
public:
    void PlayMusic() override { calls.emplace_back("PlayMusic"); }
    void StopMusic() override { calls.emplace_back("StopMusic"); }
    void ShowAbout() override { calls.emplace_back("ShowAbout"); }
    void Exit() override { calls.emplace_back("Exit"); }
    std::vector<std::string> calls;
};

// Keeps the text of every failure that a handler reports.
class RecordingFailure : public FailureReport {
public:
    void ReportCurrentException() override {
        try {
            throw;
        } catch (const std::exception& e) {
            texts.emplace_back(e.what());
        }
    }
    std::vector<std::string> texts;
};

class PlayTest : public ::testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    std::filesystem::path database() const { return folder.file(kDatabaseName); }

    // Input as the player gives it.
    void Click(QWidget* widget);
    void ClickPortrait(int portrait) { Click(menu.portrait(portrait)); }
    void DoubleClickPortrait(int portrait);
    void ClickKey(std::uint8_t code) { Click(menu.letterKey(keyOfCode(code))); }
    void ClickContinue() { Click(menu.commandButton(1)); }
    void ClickCancel() { Click(menu.commandButton(0)); }
    void ClickPicture(int level) { Click(pictures.picture(level)); }
    void Choose(MenuItem command);
    void PressShortcut(int key);  // F1, F2, F3
    void TypeName(const QString& text);
    void PressEnterInName();

    // What the window shows.
    int Counter(int i);  // tries, words, score
    int VisibleCells();
    std::string CellLetter(int cell);  // UTF-8
    bool FaceUp(int cell);
    bool FaceDown(int cell);
    bool PortraitEnabled(int portrait);
    bool PortraitShown(int portrait);
    bool AllKeysEnabled(bool enabled);
    bool SubmenusEnabled(bool enabled);
    bool Shown(Panel p) const { return menu.isPanelVisible(p); }
    QString Message();
    std::vector<std::uint8_t> WordLetters();  // distinct key letters of the laid-out word

    // Presses the key of every letter of the word in the cells, checking each
    // press's cells and counters.
    void SolveWord();
    // Presses keys of letters the word does not hold until the tries run out.
    void LoseByMisses();

    pelkora::test::GameFolder folder;
    GameState g;
    GMenu menu;
    GIrls pictures{menu};
    ScriptedQuestion question;
    RecordingProgram program;
    RecordingFailure failure;
    GameController controller{g, menu, pictures, question, program, failure};
};

}  // namespace pelkora::test
