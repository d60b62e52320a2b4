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
    void clickOn(QWidget* widget);
    void clickPortrait(int portrait) { clickOn(menu.portrait(portrait)); }
    void doubleClickPortrait(int portrait);
    void clickKey(std::uint8_t code) { clickOn(menu.letterKey(keyOfCode(code))); }
    void clickContinue() { clickOn(menu.commandButton(1)); }
    void clickCancel() { clickOn(menu.commandButton(0)); }
    void clickPicture(int level) { clickOn(pictures.picture(level)); }
    void choose(MenuItem command);
    void pressShortcut(int key);  // F1, F2, F3
    void typeName(const QString& text);
    void pressEnterInName();

    // What the window shows.
    int counterValue(int i);  // tries, words, score
    int visibleCells();
    std::string cellLetter(int cell);  // UTF-8
    bool cellFaceUp(int cell);
    bool cellFaceDown(int cell);
    bool isPortraitEnabled(int portrait);
    bool isPortraitShown(int portrait);
    bool allKeysEnabledOnScreen(bool enabled);
    bool submenusEnabled(bool enabled);
    bool panelShown(Panel p) const { return menu.isPanelVisible(p); }
    QString messageText();
    std::vector<std::uint8_t> wordLetters();  // distinct key letters of the laid-out word

    // Presses the key of every letter of the word in the cells, checking each
    // press's cells and counters.
    void solveWord();
    // Presses keys of letters the word does not hold until the tries run out.
    void loseByMisses();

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
