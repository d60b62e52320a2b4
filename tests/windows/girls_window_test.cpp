/*
 * Tests the picture window GIrls without a window manager, against a RecordingGameView that logs
 * each call the window makes to the main window. Every test gets a fresh view and window;
 * mainWindowAway puts the view into the minimised, disabled state a finished level leaves and
 * empties the log, so what the log holds afterwards is only what the picture window did. The tests
 * cover the window at load, where and how large each level's picture comes up, that only the shown
 * picture is decoded, and that a click or a close hides it and gives the main window back once,
 * normal before enabled.
 */
#include "windows/girls_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/support/recording_game_view.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

// Read from the picture's file, not from the window, so the window's size is checked against the
// file itself.
QSize pictureSize(int level) { return QImageReader(girlPictureFile(level)).size(); }

// The window's expected place is the primary screen's top-left, which is not always (0, 0).
QPoint screenCorner() { return QGuiApplication::primaryScreen()->geometry().topLeft(); }

class GIrlsTest : public ::testing::Test {
protected:
    // The state the level's end leaves the main window in while the picture is up.
    void mainWindowAway() {
        view.SetWindowMinimised(true);
        view.SetWindowEnabled(false);
        // Emptied after the two calls above, so the log holds only what the picture window does.
        view.clearLog();
    }

    RecordingGameView view;
    // Declared after view, as members are built in declaration order and the window is built from
    // it.
    GIrls window{view};
};

TEST_F(GIrlsTest, LoadsHiddenAsAFramelessToolWindowWithNothingDecoded) {
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowType(), Qt::Tool);  // kept out of the task bar
    EXPECT_TRUE(window.windowTitle().isEmpty());
    // No picture is read at load; each is decoded only when its level is shown.
    for (int i = 0; i < kPortraitCount; ++i) EXPECT_FALSE(window.picture(i)->isDecoded()) << i;
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window.cursor().pixmap().size(), QSize(32, 32));
}

TEST_F(GIrlsTest, EveryLevelShowsAtTheCornerWithTheOuterSizeOfItsPicture) {
    for (int level = 0; level < kPortraitCount; ++level) {
        const QSize size = pictureSize(level);
        // Guards on the picture files themselves, so a wrong file fails here rather than in the
        // geometry checks below.
        ASSERT_EQ(size.height(), 530) << level;
        ASSERT_GE(size.width(), 357) << level;
        ASSERT_LE(size.width(), 530) << level;

        window.ShowGirlPicture(level);

        EXPECT_TRUE(window.isVisible()) << level;
        // Frameless, the window's outer rectangle is exactly the picture's: nothing is added for a
        // border.
        EXPECT_EQ(window.frameGeometry(), QRect(screenCorner(), size)) << level;
        EXPECT_EQ(window.picture(level)->geometry(), QRect(QPoint(0, 0), size)) << level;
        EXPECT_TRUE(window.picture(level)->isDecoded()) << level;
        // Hidden before the next level, so every showing starts from a hidden window.
        window.hide();
    }
}

TEST_F(GIrlsTest, TheNarrowestPictureGivesAWindowOfItsOwnSize) {
    int narrow = -1;
    // Stops at the first level whose picture is 357 wide; narrow stays -1 when there is none.
    for (int level = 0; level < kPortraitCount && narrow < 0; ++level)
        if (pictureSize(level).width() == 357) narrow = level;
    ASSERT_GE(narrow, 0) << "no picture 357 pixels wide";
    window.ShowGirlPicture(narrow);
    EXPECT_EQ(window.frameGeometry().size(), QSize(357, 530));
}

TEST_F(GIrlsTest, OnlyTheShownPictureIsDecoded) {
    window.ShowGirlPicture(7);
    for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(window.picture(i)->isDecoded(), i == 7) << i;
}

TEST_F(GIrlsTest, AClickHidesThePictureAndGivesTheMainWindowBackNormalThenEnabled) {
    mainWindowAway();
    window.ShowGirlPicture(12);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Qt's own synthesized click on the picture box, with no window system in between.
    QTest::mouseClick(window.picture(12), Qt::LeftButton, {}, QPoint(100, 100));

    EXPECT_FALSE(window.isVisible());
    // Normal first, then enabled, and nothing else: one restore for one click.
    EXPECT_EQ(view.log, (std::vector<std::string>{"SetWindowMinimised(false)", "SetWindowEnabled(true)"}));
    EXPECT_FALSE(view.windowMinimised);
    EXPECT_TRUE(view.windowEnabled);
    // After the hide every box is 0×0, the one just shown included.
    for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(window.picture(i)->size(), QSize(0, 0)) << i;
}

TEST_F(GIrlsTest, APictureShownAndClickedAwayBeforeComesBackAtFullSizeWhereverTheWindowWas) {
    window.ShowGirlPicture(3);
    QTest::mouseClick(window.picture(3), Qt::LeftButton, {}, QPoint(10, 10));
    // Moved and shrunk while hidden; the next showing must not keep this geometry.
    window.setGeometry(200, 150, 40, 40);

    window.ShowGirlPicture(3);

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry(), QRect(screenCorner(), pictureSize(3)));
    EXPECT_EQ(window.picture(3)->size(), pictureSize(3));
}

TEST_F(GIrlsTest, TheShownPictureLiesOverTheBoxesStillAtTheirFirstSize) {
    window.ShowGirlPicture(20);
    // The shown box is what lies at (0, 0), so it is above the unshown boxes that still keep their
    // first size.
    EXPECT_EQ(window.childAt(0, 0), window.picture(20));
}

TEST_F(GIrlsTest, ClosedByTheWindowSystemItGivesTheMainWindowBackAllTheSame) {
    mainWindowAway();
    window.ShowGirlPicture(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.close();

    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(view.windowMinimised);
    EXPECT_TRUE(view.windowEnabled);
    // Two SetWindow calls only: the close and the hide it causes restore the main window once.
    EXPECT_EQ(view.count("SetWindow"), 2);
}

TEST_F(GIrlsTest, ClosingTheHiddenWindowLeavesTheMainWindowAlone) {
    window.close();
    // With nothing shown there is nothing to give back, so a close makes no call on the main
    // window.
    EXPECT_TRUE(view.log.empty());
}

TEST_F(GIrlsTest, ClosedByTheWindowSystemAgainAndAgainEveryNextPictureComesOnTheScreen) {
    // A close of the shown window, then one of the hidden window.
    for (int level : {0, 1, 2}) {
        window.ShowGirlPicture(level);
        // Checked first, since the next line reads through the handle.
        ASSERT_TRUE(window.windowHandle() != nullptr) << level;
        EXPECT_TRUE(window.windowHandle()->isVisible()) << level;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << level;
        window.close();
        // The second close reaches an already hidden window and must not stop the next level's
        // picture from showing.
        window.close();
        EXPECT_FALSE(window.isVisible()) << level;
    }
}

// Whether it comes in front and active is the window manager's part, tested
// under one in picture_in_sight_wm_test.cpp.
TEST_F(GIrlsTest, BroughtForwardTheShownPictureLeavesItsMinimisedStateAndStaysAsItWas) {
    window.ShowGirlPicture(6);
    window.setWindowState(Qt::WindowMinimized);  // as the desktop leaves it
    view.clearLog();

    window.BringPictureForward();

    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(window.windowHandle()->windowStates() & Qt::WindowMinimized);
    EXPECT_EQ(window.frameGeometry(), QRect(screenCorner(), pictureSize(6)));
    // Bringing the picture forward is no dismissal, so the main window is not touched.
    EXPECT_TRUE(view.log.empty());  // the main window waits as it was
}

TEST_F(GIrlsTest, BringingForwardWithNoPictureShownShowsNothing) {
    // Nothing shown yet: bringing forward must not show the window.
    window.BringPictureForward();
    EXPECT_FALSE(window.isVisible());
    window.ShowGirlPicture(6);
    QTest::mouseClick(window.picture(6), Qt::LeftButton, {}, QPoint(10, 10));
    view.clearLog();

    window.BringPictureForward();

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(view.log.empty());
}

TEST_F(GIrlsTest, EveryShowingLeavesTheStatesTheLastOneWasLeftIn) {
    for (Qt::WindowStates state : {Qt::WindowStates(Qt::WindowMaximized), Qt::WindowStates(Qt::WindowFullScreen),
                                   Qt::WindowMinimized | Qt::WindowMaximized}) {
        window.ShowGirlPicture(1);
        window.setWindowState(state);
        QTest::mouseClick(window.picture(1), Qt::LeftButton, {}, QPoint(10, 10));

        window.ShowGirlPicture(2);

        // WindowActive is masked out; only the states a showing could carry over are checked.
        EXPECT_EQ(window.windowState() & ~Qt::WindowActive, Qt::WindowNoState) << state;
        // The QWindow's states are checked as well as the widget's, as the two are kept apart by
        // Qt.
        EXPECT_EQ(window.windowHandle()->windowStates(), Qt::WindowNoState) << state;
        EXPECT_EQ(window.frameGeometry(), QRect(screenCorner(), pictureSize(2))) << state;
        QTest::mouseClick(window.picture(2), Qt::LeftButton, {}, QPoint(10, 10));
    }
}

}  // namespace
}  // namespace pelkora::test
