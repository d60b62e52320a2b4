// The whole program on a Wayland desktop whose DISPLAY names no X server
// (tests/app/with_wayland.sh sets it up): it asks Qt for X, as wherever
// DISPLAY is set, and comes up on Wayland all the same.
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/run.h"
#include "game/game_files.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_critical_message.h"
#include "tests/support/recording_music_player.h"

namespace pelkora::test {
namespace {

TEST(WaylandDesktop, WithADisplayThatNamesNoXServerTheProgramComesUpOnWayland) {
    ASSERT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr) << "the user chose no platform";
    ASSERT_NE(std::getenv("WAYLAND_DISPLAY"), nullptr);
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    GameFolder folder;
    RecordingCriticalMessage message;
    RecordingMusicPlayer player;
    QString platform;
    bool splashOnScreen = false;
    RunParts parts;
    parts.message = &message;
    parts.player = &player;
    parts.beforeStart = [&](QApplication&) {
        platform = QGuiApplication::platformName();
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible()) splashOnScreen = QTest::qWaitForWindowExposed(window);
            QCoreApplication::exit(0);
        });
    };
    std::string name(kProgramName);
    char* argv[] = {name.data(), nullptr};

    EXPECT_EQ(runPelkora(1, argv, parts), 0);

    EXPECT_EQ(platform, QStringLiteral("wayland"));
    EXPECT_TRUE(splashOnScreen);
    EXPECT_TRUE(message.texts.empty());
}

}  // namespace
}  // namespace pelkora::test
