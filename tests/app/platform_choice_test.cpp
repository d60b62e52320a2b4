// The platform the program asks Qt for.
#include "app/platform_choice.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace pelkora::test {
namespace {

struct PlatformCase {
    const char* userChoice;  // QT_QPA_PLATFORM, null when unset
    const char* display;     // DISPLAY, null when unset
    std::optional<std::string> asked;
};

class PlatformToAskForTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformToAskForTest, RunsOnXWhereThereIsOneAndTheUserChoseNothing) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(platformToAskFor(c.userChoice, c.display), c.asked);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlatformToAskForTest,
                         ::testing::Values(
                             // A Wayland session with XWayland, or a plain X session; Wayland
                             // when DISPLAY names no X server.
                             PlatformCase{nullptr, ":0", "xcb;wayland"}, PlatformCase{"", ":1", "xcb;wayland"},
                             // The user's own choice stands, Wayland included.
                             PlatformCase{"wayland", ":0", std::nullopt}, PlatformCase{"offscreen", ":0", std::nullopt},
                             PlatformCase{"xcb", nullptr, std::nullopt},
                             // No X server: Qt chooses.
                             PlatformCase{nullptr, nullptr, std::nullopt}, PlatformCase{nullptr, "", std::nullopt}));

}  // namespace
}  // namespace pelkora::test
