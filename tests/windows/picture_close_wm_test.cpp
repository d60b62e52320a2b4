// The picture window under a window manager (openbox on Xvfb): however the
// window manager closes it, and as often, it does what a click on the picture
// does, and the game goes on.
#include "windows/girls_window.h"

#include <string>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "tests/play/play_fixture.h"
#include "tests/support/recording_game_view.h"
#include "tests/support/test_database.h"
#include "tests/windows/x_server.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

constexpr int kTimeout = 5000;  // ms; what the window manager and the server may take
constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kF4 = 0xffc1;

// How the player gets the picture out of the way.
enum class Dismissal { Click, AltF4, TaskBarClose, CloseRequest };

std::string DismissalName(const ::testing::TestParamInfo<Dismissal>& info) {
    constexpr const char* kNames[] = {"Click", "AltF4", "TaskBarClose", "CloseRequest"};
    return kNames[static_cast<int>(info.param)];
}

const auto kDismissals =
    ::testing::Values(Dismissal::Click, Dismissal::AltF4, Dismissal::TaskBarClose, Dismissal::CloseRequest);

bool WaitViewable(const XServer& x, const QWidget& window) {
    return QTest::qWaitFor([&] { return window.isVisible() && x.Viewable(XServer::WindowOf(window)); }, kTimeout);
}

// Takes the shown picture of the level away as the player does, and waits
// until the window has gone from the screen.
void Dismiss(const XServer& x, GIrls& pictures, int level, Dismissal way) {
    const xcb_window_t id = XServer::WindowOf(pictures);
    switch (way) {
        case Dismissal::Click: x.Click(*pictures.picture(level), QPoint(50, 50)); break;
        case Dismissal::AltF4:
            // The window manager closes the window it has given the focus;
            // the focus is the server's, its active window may still be the
            // one of the last showing.
            ASSERT_TRUE(QTest::qWaitFor([&] { return x.ActiveWindow() == id && x.InputFocus() == id; }, kTimeout))
                << "the picture never got the focus";
            x.PressKeys({kAltL, kF4});
            break;
        case Dismissal::TaskBarClose: x.RequestCloseFromWindowManager(id); break;
        case Dismissal::CloseRequest: x.SendDeleteWindow(id); break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pictures.isVisible() && !x.Viewable(id); }, kTimeout))
        << "the picture stays on the screen";
}

class PictureUnderWindowManagerTest : public ::testing::TestWithParam<Dismissal> {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.connected()) << "not on an X server";
        ASSERT_TRUE(x.WindowManagerRunning()) << "no window manager on the display";
    }

    XServer x;
    RecordingGameView view;
    GIrls window{view};
};

TEST_P(PictureUnderWindowManagerTest, EachShowingComesOnTheScreenAndEachDismissalGivesTheMainWindowBackOnce) {
    xcb_window_t first = XCB_WINDOW_NONE;
    for (int level : {0, 1, 0, 29}) {
        SCOPED_TRACE("level " + std::to_string(level));
        view.SetWindowMinimised(true);
        view.SetWindowEnabled(false);
        view.clearLog();

        window.ShowGirlPicture(level);
        ASSERT_TRUE(WaitViewable(x, window)) << "the picture never came on the screen";
        ExpectKeptOffTheTaskBar(x, XServer::WindowOf(window));
        // Hidden between showings, never unloaded.
        if (first == XCB_WINDOW_NONE) first = XServer::WindowOf(window);
        EXPECT_EQ(XServer::WindowOf(window), first);

        ASSERT_NO_FATAL_FAILURE(Dismiss(x, window, level, GetParam()));
        // Late events of the dismissal, a second close request among them,
        // must not give the main window back twice.
        QTest::qWait(100);

        EXPECT_EQ(view.log, (std::vector<std::string>{"SetWindowMinimised(false)", "SetWindowEnabled(true)"}));
        for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(window.picture(i)->size(), QSize(0, 0)) << i;
    }
}

TEST_P(PictureUnderWindowManagerTest, ACloseRequestForTheHiddenWindowChangesNothing) {
    window.ShowGirlPicture(4);
    ASSERT_TRUE(WaitViewable(x, window));
    ASSERT_NO_FATAL_FAILURE(Dismiss(x, window, 4, GetParam()));
    view.clearLog();

    x.SendDeleteWindow(XServer::WindowOf(window));
    QTest::qWait(100);
    EXPECT_TRUE(view.log.empty());

    window.ShowGirlPicture(5);
    EXPECT_TRUE(WaitViewable(x, window)) << "the picture never came on the screen";
}

INSTANTIATE_TEST_SUITE_P(Dismissals, PictureUnderWindowManagerTest, kDismissals, DismissalName);

// A whole game on the real windows: the main window, its controller and the
// picture window, with the player's clicks on the main window and the
// picture going through the X server.
class GameUnderWindowManagerTest : public PlayTest, public ::testing::WithParamInterface<Dismissal> {
protected:
    GameUnderWindowManagerTest() {
        // One word for level 0, two for level 1.
        WriteWordsUtf8(database(), "WorkCity", {"ЛУНА", "ЖАР-ПТИЦА", "РЕКА"});
    }

    void SetUp() override {
        ASSERT_TRUE(x.connected()) << "not on an X server";
        ASSERT_TRUE(x.WindowManagerRunning()) << "no window manager on the display";
        ASSERT_TRUE(WaitViewable(x, menu));
    }

    void ClickOnScreen(QWidget* widget) { x.Click(*widget, widget->rect().center()); }

    // Plays the chosen level's words up to the press of continue that shows
    // its picture.
    void CompleteLevel(int level) {
        ClickPortrait(level);
        ClickContinue();
        for (int word = 0; word <= level; ++word) {
            ASSERT_EQ(g.stage, Playing);
            SolveWord();
            ClickContinue();
        }
        ASSERT_EQ(g.stage, LevelDone);
        ASSERT_TRUE(WaitViewable(x, pictures)) << "the picture of level " << level << " never came on the screen";
        EXPECT_FALSE(menu.takesInput());
    }

    // The main window back on the screen, normal and enabled, with the
    // congratulation and continue to go on with.
    void ExpectMainWindowBack(int level) {
        ASSERT_TRUE(WaitViewable(x, menu)) << "the main window stays minimised";
        EXPECT_FALSE(menu.windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(menu.takesInput());
        EXPECT_TRUE(menu.commandButton(1)->isEnabled());
        EXPECT_EQ(g.stage, LevelDone);
        EXPECT_EQ(Message().toStdString(),
                  "Поздравляю! Вы угадали все слова уровня " + std::to_string(level) + "\nХотите продолжить игру ?");
    }

    // Continue, clicked on the screen, leads back to the gallery.
    void ContinueToTheGallery(int completed) {
        ClickOnScreen(menu.commandButton(1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.stage == Choosing; }, kTimeout)) << "continue did not go on";
        EXPECT_EQ(Message().toStdString(), "Выберете девушку");
        EXPECT_FALSE(PortraitShown(completed));
        EXPECT_TRUE(PortraitEnabled(completed + 1));
    }

    XServer x;
};

TEST_P(GameUnderWindowManagerTest, AfterThePictureOfLevel0TheNextLevelShowsItsPictureAndGivesTheMainWindowBack) {
    ASSERT_NO_FATAL_FAILURE(CompleteLevel(0));
    ASSERT_NO_FATAL_FAILURE(Dismiss(x, pictures, 0, GetParam()));
    ASSERT_NO_FATAL_FAILURE(ExpectMainWindowBack(0));
    ContinueToTheGallery(0);

    ASSERT_NO_FATAL_FAILURE(CompleteLevel(1));
    EXPECT_TRUE(menu.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(x.Viewable(XServer::WindowOf(menu)));
    ASSERT_NO_FATAL_FAILURE(Dismiss(x, pictures, 1, Dismissal::Click));
    ASSERT_NO_FATAL_FAILURE(ExpectMainWindowBack(1));
    ContinueToTheGallery(1);
    EXPECT_TRUE(failure.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Dismissals, GameUnderWindowManagerTest, kDismissals, DismissalName);

}  // namespace
}  // namespace pelkora::test
