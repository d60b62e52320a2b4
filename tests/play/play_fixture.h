// The main window with its game controller and the picture window on a fresh
// game folder, driven through real clicks and key presses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <QPushButton>
#include <QString>

#include "game/game_files.h"
#include "game/game_state.h"
#include "main_window/game_controller.h"
#include "main_window/gmenu.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_failure_report.h"
#include "tests/support/recording_program_commands.h"
#include "tests/support/test_database.h"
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

class PlayTest : public ::testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    std::filesystem::path database() const { return folder.database(); }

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
