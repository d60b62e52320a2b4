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

std::string dismissalName(const ::testing::TestParamInfo<Dismissal>& info) {
    constexpr const char* kNames[] = {"Click", "AltF4", "TaskBarClose", "CloseRequest"};
    return kNames[static_cast<int>(info.param)];
}

const auto kDismissals =
    ::testing::Values(Dismissal::Click, Dismissal::AltF4, Dismissal::TaskBarClose, Dismissal::CloseRequest);

bool waitViewable(const XServer& x, const QWidget& window) {
    return QTest::qWaitFor([&] { return window.isVisible() && x.viewable(XServer::windowOf(window)); }, kTimeout);
}

// Takes the shown picture of the level away as the player does, and waits
// until the window has gone from the screen.
void dismiss(const XServer& x, GIrls& pictures, int level, Dismissal way) {
    const xcb_window_t id = XServer::windowOf(pictures);
    switch (way) {
        case Dismissal::Click: x.fakeClick(*pictures.picture(level), QPoint(50, 50)); break;
        case Dismissal::AltF4:
            // The window manager closes the window it has given the focus;
            // the focus is the server's, its active window may still be the
            // one of the last showing.
            ASSERT_TRUE(QTest::qWaitFor([&] { return x.activeWindow() == id && x.inputFocus() == id; }, kTimeout))
                << "the picture never got the focus";
            x.pressKeys({kAltL, kF4});
            break;
        case Dismissal::TaskBarClose: x.requestCloseFromWindowManager(id); break;
        case Dismissal::CloseRequest: x.sendDeleteWindow(id); break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pictures.isVisible() && !x.viewable(id); }, kTimeout))
        << "the picture stays on the screen";
}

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
    for (int level : {0, 1, 0, 29}) {
        SCOPED_TRACE("level " + std::to_string(level));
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
        for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(window.picture(i)->size(), QSize(0, 0)) << i;
    }
}

TEST_P(PictureUnderWindowManagerTest, ACloseRequestForTheHiddenWindowChangesNothing) {
    window.ShowGirlPicture(4);
    ASSERT_TRUE(waitViewable(x, window));
    ASSERT_NO_FATAL_FAILURE(dismiss(x, window, 4, GetParam()));
    view.clearLog();

    x.sendDeleteWindow(XServer::windowOf(window));
    QTest::qWait(100);
    EXPECT_TRUE(view.log.empty());

    window.ShowGirlPicture(5);
    EXPECT_TRUE(waitViewable(x, window)) << "the picture never came on the screen";
}

INSTANTIATE_TEST_SUITE_P(Dismissals, PictureUnderWindowManagerTest, kDismissals, dismissalName);

// A whole game on the real windows: the main window, its controller and the
// picture window, with the player's clicks on the main window and the
// picture going through the X server.
class GameUnderWindowManagerTest : public PlayTest, public ::testing::WithParamInterface<Dismissal> {
protected:
    GameUnderWindowManagerTest() {
        // One word for level 0, two for level 1.
        writeWordsUtf8(database(), "WorkCity", {"ЛУНА", "ЖАР-ПТИЦА", "РЕКА"});
    }

    void SetUp() override {
        ASSERT_TRUE(x.connected()) << "not on an X server";
        ASSERT_TRUE(x.windowManagerRunning()) << "no window manager on the display";
        ASSERT_TRUE(waitViewable(x, menu));
    }

    void clickOnScreen(QWidget* widget) { x.fakeClick(*widget, widget->rect().center()); }

    // Plays the chosen level's words up to the press of continue that shows
    // its picture.
    void completeLevel(int level) {
        clickPortrait(level);
        clickContinue();
        for (int word = 0; word <= level; ++word) {
            ASSERT_EQ(g.stage, Playing);
            solveWord();
            clickContinue();
        }
        ASSERT_EQ(g.stage, LevelDone);
        ASSERT_TRUE(waitViewable(x, pictures)) << "the picture of level " << level << " never came on the screen";
        EXPECT_FALSE(menu.takesInput());
    }

    // The main window back on the screen, normal and enabled, with the
    // congratulation and continue to go on with.
    void expectMainWindowBack(int level) {
        ASSERT_TRUE(waitViewable(x, menu)) << "the main window stays minimised";
        EXPECT_FALSE(menu.windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(menu.takesInput());
        EXPECT_TRUE(menu.commandButton(1)->isEnabled());
        EXPECT_EQ(g.stage, LevelDone);
        EXPECT_EQ(messageText().toStdString(),
                  "Поздравляю! Вы угадали все слова уровня " + std::to_string(level) + "\nХотите продолжить игру ?");
    }

    // Continue, clicked on the screen, leads back to the gallery.
    void continueToTheGallery(int completed) {
        clickOnScreen(menu.commandButton(1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.stage == Choosing; }, kTimeout)) << "continue did not go on";
        EXPECT_EQ(messageText().toStdString(), "Выберете девушку");
        EXPECT_FALSE(isPortraitShown(completed));
        EXPECT_TRUE(isPortraitEnabled(completed + 1));
    }

    XServer x;
};

TEST_P(GameUnderWindowManagerTest, AfterThePictureOfLevel0TheNextLevelShowsItsPictureAndGivesTheMainWindowBack) {
    ASSERT_NO_FATAL_FAILURE(completeLevel(0));
    ASSERT_NO_FATAL_FAILURE(dismiss(x, pictures, 0, GetParam()));
    ASSERT_NO_FATAL_FAILURE(expectMainWindowBack(0));
    continueToTheGallery(0);

    ASSERT_NO_FATAL_FAILURE(completeLevel(1));
    EXPECT_TRUE(menu.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(x.viewable(XServer::windowOf(menu)));
    ASSERT_NO_FATAL_FAILURE(dismiss(x, pictures, 1, Dismissal::Click));
    ASSERT_NO_FATAL_FAILURE(expectMainWindowBack(1));
    continueToTheGallery(1);
    EXPECT_TRUE(failure.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Dismissals, GameUnderWindowManagerTest, kDismissals, dismissalName);

}  // namespace
}  // namespace pelkora::test
