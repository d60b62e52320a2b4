// The start-up checks' messages, as shown, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/startup_checks.h"

namespace pelkora::test {

class RecordingStartupMessages : public StartupMessages {
public:
    void ShowStartupFailure(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;  // Windows-1251
};

}  // namespace pelkora::test
