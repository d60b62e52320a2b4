/*
 * Helpers shared by the game tests that run under a window manager: a readable name for each
 * dismissal, a wait for a window to be on the screen, the four ways of taking the picture away
 * through the X server, and the fixture's steps for one level. The fixture's constructor fills
 * WorkCity, and SetUp refuses to run without an X server, a window manager and the main window on
 * the screen. The tests call completeLevel, dismiss, expectMainWindowBack and continueToTheGallery
 * in that order, since each step starts from the stage the previous one left.
 */
#include "tests/windows/game_under_window_manager.h"

#include <QTest>

#include "tests/support/test_database.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kF4 = 0xffc1;

}  // namespace

// Gives each instance a readable suffix; the array follows the enum's order, so a new Dismissal
// needs its name at the same index.
std::string dismissalName(const ::testing::TestParamInfo<Dismissal>& info) {
    constexpr const char* kNames[] = {"Click", "AltF4", "TaskBarClose", "CloseRequest"};
    return kNames[static_cast<int>(info.param)];
}

bool waitViewable(const XServer& x, const QWidget& window) {
    // Both must hold: Qt's isVisible is true at show(), before the server has the window mapped
    // and viewable.
    return QTest::qWaitFor([&] { return window.isVisible() && x.viewable(XServer::windowOf(window)); }, kTimeout);
}

void dismiss(const XServer& x, GIrls& pictures, int level, Dismissal way) {
    const xcb_window_t id = XServer::windowOf(pictures);
    switch (way) {
        // A click at (50, 50) in the level's picture box, sent through the server as the player's
        // would be.
        case Dismissal::Click: x.fakeClick(*pictures.picture(level), QPoint(50, 50)); break;
        case Dismissal::AltF4:
            // The window manager closes the window it has given the focus;
            // the focus is the server's, its active window may still be the
            // one of the last showing.
            ASSERT_TRUE(QTest::qWaitFor([&] { return x.activeWindow() == id && x.inputFocus() == id; }, kTimeout))
                << "the picture never got the focus";
            // Alt, then F4, as keys on the server; it is the window manager's binding, not Qt,
            // that turns them into a close.
            x.pressKeys({kAltL, kF4});
            break;
        case Dismissal::TaskBarClose: x.requestCloseFromWindowManager(id); break;
        case Dismissal::CloseRequest: x.sendDeleteWindow(id); break;
    }
    // An ASSERT in a void helper only returns from the helper, so callers wrap dismiss in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pictures.isVisible() && !x.viewable(id); }, kTimeout))
        << "the picture stays on the screen";
}

WindowManagerGameTest::WindowManagerGameTest() {
    // Three words are what levels 0 and 1 use together: completeLevel(level) solves level + 1
    // words, one then two.
    writeWordsUtf8(database(), "WorkCity", {"ЛУНА", "ЖАР-ПТИЦА", "РЕКА"});
}

void WindowManagerGameTest::SetUp() {
    // ASSERTs in SetUp stop the test before its body, so a missing display fails at once instead
    // of timing out in every wait.
    ASSERT_TRUE(x.connected()) << "not on an X server";
    ASSERT_TRUE(x.windowManagerRunning()) << "no window manager on the display";
    ASSERT_TRUE(waitViewable(x, menu));
}

void WindowManagerGameTest::completeLevel(int level) {
    clickPortrait(level);
    clickContinue();
    // word runs from 0 to level: level 0 plays one word, level 1 two, each started in Playing and
    // closed with continue.
    for (int word = 0; word <= level; ++word) {
        ASSERT_EQ(g.stage, Playing);
        solveWord();
        clickContinue();
    }
    ASSERT_EQ(g.stage, LevelDone);
    ASSERT_TRUE(waitViewable(x, pictures)) << "the picture of level " << level << " never came on the screen";
    // While the picture is up, the main window must not take the player's input.
    EXPECT_FALSE(menu.takesInput());
}

void WindowManagerGameTest::expectMainWindowBack(int level) {
    ASSERT_TRUE(waitViewable(x, menu)) << "the main window stays minimised";
    EXPECT_FALSE(menu.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(menu.takesInput());
    EXPECT_TRUE(menu.commandButton(1)->isEnabled());
    EXPECT_EQ(g.stage, LevelDone);
    EXPECT_EQ(messageText().toStdString(),
              "Поздравляю! Вы угадали все слова уровня " + std::to_string(level) + "\nХотите продолжить игру ?");
}

void WindowManagerGameTest::continueToTheGallery(int completed) {
    clickOnScreen(menu.commandButton(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.stage == Choosing; }, kTimeout)) << "continue did not go on";
    EXPECT_EQ(messageText().toStdString(), "Выберете девушку");
    // The completed portrait has left the gallery and the next one is open to choose.
    EXPECT_FALSE(isPortraitShown(completed));
    EXPECT_TRUE(isPortraitEnabled(completed + 1));
}

}  // namespace pelkora::test
