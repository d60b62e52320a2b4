// A game on the real windows under a window manager (openbox on Xvfb): the
// main window, its controller and the picture window, with the player's
// clicks and keys going through the X server.
#pragma once

#include <string>

#include <QWidget>

#include <gtest/gtest.h>

#include "tests/play/play_fixture.h"
#include "tests/windows/x_server.h"
#include "windows/girls_window.h"

namespace pelkora::test {

inline constexpr int kTimeout = 5000;  // ms; what the window manager and the server may take

// How the player gets the picture out of the way.
enum class Dismissal { Click, AltF4, TaskBarClose, CloseRequest };
std::string dismissalName(const ::testing::TestParamInfo<Dismissal>& info);

bool waitViewable(const XServer& x, const QWidget& window);

// Takes the shown picture of the level away as the player does, and waits
// until the window has gone from the screen.
void dismiss(const XServer& x, GIrls& pictures, int level, Dismissal way);

class WindowManagerGameTest : public PlayTest {
protected:
    // One word for level 0, two for level 1.
    WindowManagerGameTest();
    void SetUp() override;

    void clickOnScreen(QWidget* widget) { x.fakeClick(*widget, widget->rect().center()); }

    // Plays the chosen level's words up to the press of continue that shows
    // its picture.
    void completeLevel(int level);
    // The main window back on the screen, normal and enabled, with the
    // congratulation and continue to go on with.
    void expectMainWindowBack(int level);
    // Continue, clicked on the screen, leads back to the gallery.
    void continueToTheGallery(int completed);

    XServer x;
};

}  // namespace pelkora::test
