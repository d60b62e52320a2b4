// Notes the menu commands that the game controller hands to the program.
#pragma once

#include <string>
#include <vector>

#include "main_window/game_controller.h"

namespace pelkora::test {

class RecordingProgram : public ProgramCommands {
public:
    void PlayMusic() override { calls.emplace_back("PlayMusic"); }
    void StopMusic() override { calls.emplace_back("StopMusic"); }
    void ShowAbout() override { calls.emplace_back("ShowAbout"); }
    void Exit() override { calls.emplace_back("Exit"); }
    std::vector<std::string> calls;
};

}  // namespace pelkora::test
