// The picture window under a window manager (openbox on Xvfb) while the main
// window waits for it: whatever the player does with the windows, the way
// back stays in sight, and every showing is the picture alone at the corner.
#include "windows/girls_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/recording_game_view.h"
#include "tests/windows/game_under_window_manager.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kSuperL = 0xffeb;
constexpr xcb_keysym_t kTab = 0xff09;
constexpr xcb_keysym_t kD = 0x64;
constexpr xcb_keysym_t kF9 = 0xffc6;   // minimise
constexpr xcb_keysym_t kF10 = 0xffc7;  // maximise

// The window manager's window commands go to the window that has the focus.
void pressForFocused(const XServer& x, xcb_window_t window, std::vector<xcb_keysym_t> keys) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.hasInput(window); }, kTimeout)) << "the window never got the focus";
    x.pressKeys(keys);
}

// What the player does to the windows while the picture is up, and how the
// main window then comes back.
enum class Reach {
    TaskBar,                     // the main window's task-bar button
    TaskBarAfterMinimising,      // the picture minimised, then the task-bar button
    TaskBarAfterShowingDesktop,  // the desktop shown, then the task-bar button
    DesktopShownAndHidden,       // the desktop shown and hidden again
    AltTab,                      // the picture minimised, then Alt+Tab
    ClickOnMainWindow,           // the main window restored, then clicked beside the picture
};

std::string reachName(const ::testing::TestParamInfo<Reach>& info) {
    constexpr const char* kNames[] = {
        "TaskBar", "TaskBarAfterMinimising", "TaskBarAfterShowingDesktop", "DesktopShownAndHidden",
        "AltTab",  "ClickOnMainWindow"};
    return kNames[static_cast<int>(info.param)];
}

class PictureInSightTest : public WindowManagerGameTest, public ::testing::WithParamInterface<Reach> {
protected:
    xcb_window_t pictureId() const { return XServer::windowOf(pictures); }
    xcb_window_t menuId() const { return XServer::windowOf(menu); }

    void hidePicture(std::vector<xcb_keysym_t> keys) {
        pressForFocused(x, pictureId(), std::move(keys));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !x.viewable(pictureId()); }, kTimeout))
            << "the window manager left the picture on the screen";
    }

    void restoreMainWindow() {
        x.activateFromTaskBar(menuId());
        ASSERT_TRUE(QTest::qWaitFor([&] { return x.viewable(menuId()); }, kTimeout)) << "the main window stays away";
    }

    void reach(Reach way) {
        switch (way) {
            case Reach::TaskBar: ASSERT_NO_FATAL_FAILURE(restoreMainWindow()); break;
            case Reach::TaskBarAfterMinimising:
                ASSERT_NO_FATAL_FAILURE(hidePicture({kAltL, kF9}));
                ASSERT_NO_FATAL_FAILURE(restoreMainWindow());
                break;
            case Reach::TaskBarAfterShowingDesktop:
                ASSERT_NO_FATAL_FAILURE(hidePicture({kSuperL, kD}));
                ASSERT_NO_FATAL_FAILURE(restoreMainWindow());
                break;
            case Reach::DesktopShownAndHidden:
                ASSERT_NO_FATAL_FAILURE(hidePicture({kSuperL, kD}));
                x.pressKeys({kSuperL, kD});
                break;
            case Reach::AltTab:
                ASSERT_NO_FATAL_FAILURE(hidePicture({kAltL, kF9}));
                x.pressKeys({kAltL, kTab}, 300);
                break;
            case Reach::ClickOnMainWindow:
                ASSERT_NO_FATAL_FAILURE(restoreMainWindow());
                ASSERT_NO_FATAL_FAILURE(expectPictureInFront());
                // The key of the last letter stands right of any picture.
                ASSERT_GT(menu.letterKey(30)->mapToGlobal(QPoint(0, 0)).x(), pictures.width());
                clickOnScreen(menu.letterKey(30));
                break;
        }
    }

    void expectPictureInFront() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return x.viewable(pictureId()) && x.hasInput(pictureId()) &&
                       (!x.viewable(menuId()) || x.stackedAbove(pictureId(), menuId()));
            },
            kTimeout))
            << "the picture is not in front: viewable " << x.viewable(pictureId()) << ", active "
            << x.hasInput(pictureId()) << ", over the main window " << x.stackedAbove(pictureId(), menuId());
        EXPECT_FALSE(pictures.windowState() & Qt::WindowMinimized);
        EXPECT_FALSE(x.hasState(pictureId(), "_NET_WM_STATE_HIDDEN"));
    }
};

TEST_P(PictureInSightTest, ThePictureComesBackInFrontOfTheBlockedMainWindowAndItsClickGivesTheWindowBack) {
    ASSERT_NO_FATAL_FAILURE(completeLevel(0));
    const QString message = messageText();

    ASSERT_NO_FATAL_FAILURE(reach(GetParam()));

    ASSERT_NO_FATAL_FAILURE(expectPictureInFront());
    // It stays so: nothing hands the focus back and forth.
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(expectPictureInFront());
    // The main window stays as the player left it, waiting, as it looked.
    const bool restored = GetParam() != Reach::DesktopShownAndHidden;
    EXPECT_EQ(x.viewable(menuId()), restored);
    EXPECT_EQ(x.hasState(menuId(), "_NET_WM_STATE_HIDDEN"), !restored);
    EXPECT_FALSE(menu.takesInput());
    EXPECT_EQ(messageText(), message);
    EXPECT_TRUE(menu.commandButton(1)->isEnabled());
    EXPECT_EQ(g.stage, LevelDone);

    ASSERT_NO_FATAL_FAILURE(dismiss(x, pictures, 0, Dismissal::Click));
    ASSERT_NO_FATAL_FAILURE(expectMainWindowBack(0));
    continueToTheGallery(0);
    EXPECT_TRUE(failure.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, PictureInSightTest,
                         ::testing::Values(Reach::TaskBar, Reach::TaskBarAfterMinimising,
                                           Reach::TaskBarAfterShowingDesktop, Reach::DesktopShownAndHidden,
                                           Reach::AltTab, Reach::ClickOnMainWindow),
                         reachName);

// A state the window manager gives the shown picture, by the window menu's
// key. openbox offers neither the full screen nor rolling up to a window
// without a title bar; the test on a bare X server gives those.
struct WindowManagerState {
    const char* name;
    xcb_keysym_t key;
    const char* netState;  // how the window manager lists it
};

class PictureShowingTest : public ::testing::TestWithParam<WindowManagerState> {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.connected()) << "not on an X server";
        ASSERT_TRUE(x.windowManagerRunning()) << "no window manager on the display";
        // The widest picture first, the narrowest next: the first one's
        // place must not show beside the second.
        for (int level = 0; level < kPortraitCount; ++level) {
            const int width = QImageReader(girlPictureFile(level)).size().width();
            if (width > QImageReader(girlPictureFile(widest)).size().width()) widest = level;
            if (width < QImageReader(girlPictureFile(narrowest)).size().width()) narrowest = level;
        }
        ASSERT_NE(widest, narrowest);
    }

    xcb_window_t id() const { return XServer::windowOf(window); }

    XServer x;
    RecordingGameView view;
    GIrls window{view};
    int widest = 0;
    int narrowest = 0;
};

TEST_P(PictureShowingTest, TheNextShowingIsThePictureAloneAtTheCornerInItsNormalState) {
    window.ShowGirlPicture(widest);
    ASSERT_TRUE(waitViewable(x, window));
    ASSERT_NO_FATAL_FAILURE(pressForFocused(x, id(), {kAltL, GetParam().key}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.hasState(id(), GetParam().netState); }, kTimeout))
        << "the window manager did not give the state";
    // Dismissed in whatever state it is in.
    x.requestCloseFromWindowManager(id());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, kTimeout));
    // The window manager lets the hidden window go, and drops what it gave it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<xcb_window_t> managed = x.stacking();
            return std::find(managed.begin(), managed.end(), id()) == managed.end() &&
                   x.valuesOf(id(), "_NET_WM_STATE").empty();
        },
        kTimeout));

    window.ShowGirlPicture(narrowest);

    ASSERT_TRUE(waitViewable(x, window)) << "the picture never came on the screen";
    const QImage picture = QImage(girlPictureFile(narrowest)).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return x.geometryOnScreen(id()) == QRect(QPoint(0, 0), picture.size()); }, kTimeout))
        << "the window stands at " << x.geometryOnScreen(id()).x() << "," << x.geometryOnScreen(id()).y() << " and is "
        << x.geometryOnScreen(id()).width() << " x " << x.geometryOnScreen(id()).height();
    for (const char* state : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                              "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_SHADED", "_NET_WM_STATE_HIDDEN"})
        EXPECT_FALSE(x.hasState(id(), state)) << state;
    EXPECT_EQ(window.windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    expectKeptOffTheTaskBar(x, id());
    // The screen shows the picture and nothing else.
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.contentOf(id()) == picture; }, kTimeout));
}

INSTANTIATE_TEST_SUITE_P(States, PictureShowingTest,
                         ::testing::Values(WindowManagerState{"Maximised", kF10, "_NET_WM_STATE_MAXIMIZED_VERT"},
                                           WindowManagerState{"Minimised", kF9, "_NET_WM_STATE_HIDDEN"}),
                         [](const ::testing::TestParamInfo<WindowManagerState>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pelkora::test
