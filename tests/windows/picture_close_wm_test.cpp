// The picture window under a window manager (openbox on Xvfb): however the
// window manager closes it, and as often, it does what a click on the picture
// does, and the game goes on.
#include "windows/girls_window.h"

#include <string>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/recording_game_view.h"
#include "tests/support/test_database.h"
#include "tests/windows/game_under_window_manager.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

// The four ways of dismissal every suite here is run with, named by dismissalName.
const auto kDismissals =
    ::testing::Values(Dismissal::Click, Dismissal::AltF4, Dismissal::TaskBarClose, Dismissal::CloseRequest);

class PictureUnderWindowManagerTest : public ::testing::TestWithParam<Dismissal> {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.connected()) << "not on an X server";
        ASSERT_TRUE(x.windowManagerRunning()) << "no window manager on the display";
    }

    XServer x;
    RecordingGameView view;
    GIrls window{view};
};

TEST_P(PictureUnderWindowManagerTest, EachShowingComesOnTheScreenAndEachDismissalGivesTheMainWindowBackOnce) {
    xcb_window_t first = XCB_WINDOW_NONE;
    // Level 0 comes twice to show a picture already shown and taken away once; 29 lies far from
    // the others.
    for (int level : {0, 1, 0, 29}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The state a finished level leaves the main window in, then an empty log, so the log
        // holds only the picture window's calls.
        view.SetWindowMinimised(true);
        view.SetWindowEnabled(false);
        view.clearLog();

        window.ShowGirlPicture(level);
        ASSERT_TRUE(waitViewable(x, window)) << "the picture never came on the screen";
        expectKeptOffTheTaskBar(x, XServer::windowOf(window));
        // Hidden between showings, never unloaded.
        if (first == XCB_WINDOW_NONE) first = XServer::windowOf(window);
        EXPECT_EQ(XServer::windowOf(window), first);

        ASSERT_NO_FATAL_FAILURE(dismiss(x, window, level, GetParam()));
        // Late events of the dismissal, a second close request among them,
        // must not give the main window back twice.
        QTest::qWait(100);

        EXPECT_EQ(view.log, (std::vector<std::string>{"SetWindowMinimised(false)", "SetWindowEnabled(true)"}));
        // Every box shrinks to 0×0 after a dismissal, the one just shown included.
        for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(window.picture(i)->size(), QSize(0, 0)) << i;
    }
}

TEST_P(PictureUnderWindowManagerTest, ACloseRequestForTheHiddenWindowChangesNothing) {
    window.ShowGirlPicture(4);
    ASSERT_TRUE(waitViewable(x, window));
    ASSERT_NO_FATAL_FAILURE(dismiss(x, window, 4, GetParam()));
    view.clearLog();

    // Goes straight to the hidden window, with the window manager not involved.
    x.sendDeleteWindow(XServer::windowOf(window));
    QTest::qWait(100);
    EXPECT_TRUE(view.log.empty());

    // The request must not have spoiled the next showing.
    window.ShowGirlPicture(5);
    EXPECT_TRUE(waitViewable(x, window)) << "the picture never came on the screen";
}

INSTANTIATE_TEST_SUITE_P(Dismissals, PictureUnderWindowManagerTest, kDismissals, dismissalName);

class GameUnderWindowManagerTest : public WindowManagerGameTest, public ::testing::WithParamInterface<Dismissal> {};

// Only the first dismissal varies; level 1's picture is taken away by a click, so the test shows
// what level 0's dismissal leaves for the next level.
TEST_P(GameUnderWindowManagerTest, AfterThePictureOfLevel0TheNextLevelShowsItsPictureAndGivesTheMainWindowBack) {
    ASSERT_NO_FATAL_FAILURE(completeLevel(0));
    ASSERT_NO_FATAL_FAILURE(dismiss(x, pictures, 0, GetParam()));
    ASSERT_NO_FATAL_FAILURE(expectMainWindowBack(0));
    continueToTheGallery(0);

    ASSERT_NO_FATAL_FAILURE(completeLevel(1));
    // With level 1's picture up, the main window is minimised again, in Qt and on the server
    // alike.
    EXPECT_TRUE(menu.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(x.viewable(XServer::windowOf(menu)));
    ASSERT_NO_FATAL_FAILURE(dismiss(x, pictures, 1, Dismissal::Click));
    ASSERT_NO_FATAL_FAILURE(expectMainWindowBack(1));
    continueToTheGallery(1);
    // No failure text was reported during the whole run.
    EXPECT_TRUE(failure.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Dismissals, GameUnderWindowManagerTest, kDismissals, dismissalName);

}  // namespace
}  // namespace pelkora::test
