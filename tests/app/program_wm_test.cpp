// The program's windows under a window manager (openbox on Xvfb), after the
// player has minimised, rolled up, enlarged or covered them.
#include "app/program.h"

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/failure_handler.h"
#include "platform/cp1251.h"
#include "tests/support/game_folder.h"
#include "tests/support/recording_critical_message.h"
#include "tests/support/recording_music_player.h"
#include "tests/support/test_database.h"
#include "tests/windows/x_server.h"
#include "windows/oprog.h"

namespace pelkora::test {
namespace {

constexpr int kTimeout = 5000;  // ms; what the window manager and the server may take
// Keysyms as XServer::pressKeys takes them; the window manager's key bindings give each one its
// effect.
constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kF9 = 0xffc6;   // minimise
constexpr xcb_keysym_t kF11 = 0xffc8;  // fill the screen
constexpr xcb_keysym_t kF12 = 0xffc9;  // roll up to the title bar

// Refuses any end-game confirmation asked of it.
class NoCancel : public CancelQuestion {
public:
    bool ConfirmEndGame() override { return false; }
};

class ProgramUnderWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.connected()) << "not on an X server";
        ASSERT_TRUE(x.windowManagerRunning()) << "no window manager on the display";
        // WorkCity holds the single word given here, which the picture test later types letter by
        // letter.
        writeWordsUtf8(folder.database(), "WorkCity", {"ЛУНА"});
        ASSERT_TRUE(program.Start());
        QTest::mouseClick(program.oprog()->okButton(), Qt::LeftButton);
        // Start returns before the window manager has mapped and focused the main window, so the
        // test waits up to kTimeout for both.
        ASSERT_TRUE(QTest::qWaitFor([&] { return x.viewable(menuId()) && x.hasInput(menuId()); }, kTimeout));
    }
    // Deletes the windows whose deletion was deferred while the fixture's members still exist.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The main window's X id, looked up again on each call.
    xcb_window_t menuId() const { return XServer::windowOf(*program.gmenu()); }
    // In front: on the screen, above the main window, with the input.
    bool inFront(xcb_window_t window) const {
        // All three must hold at once: a window can be viewable and still lie behind the main
        // window.
        return x.viewable(window) && x.hasInput(window) && x.stackedAbove(window, menuId());
    }
    void choose(MenuItem item) { program.gmenu()->menuAction(item)->trigger(); }
    // The item chosen with the mouse: its menu's title in the menu bar, then the item.
    void chooseOnScreen(MenuItem item) {
        QAction* action = program.gmenu()->menuAction(item);
        auto* menu = qobject_cast<QMenu*>(action->parent());
        ASSERT_NE(menu, nullptr);
        QMenuBar* bar = program.gmenu()->menuBar();
        // The menu's title is clicked first, and the item only once its popup is mapped, so the
        // second click cannot land on whatever lies beneath.
        x.fakeClick(*bar, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return menu->isVisible() && x.viewable(XServer::windowOf(*menu)); }, kTimeout))
            << "the menu did not open";
        x.fakeClick(*menu, menu->actionGeometry(action).center());
    }
    // Clicks the on-screen letter key that keyOfCode gives for a Windows-1251 byte.
    void pressKey(std::uint8_t code) { QTest::mouseClick(program.gmenu()->letterKey(keyOfCode(code)), Qt::LeftButton); }

    XServer x;
    GameFolder folder;
    RecordingCriticalMessage message;
    RecordingMusicPlayer player;
    NoCancel question;
    FailureHandler failure{message};
    Program program{player, message, failure, &question};
};

// What the player did to the open about box, by the window menu's keys or a
// click on the main window.
struct AboutBoxFate {
    const char* name;
    std::vector<xcb_keysym_t> keys;  // none: the main window is clicked over it
    const char* netState;            // how the window manager lists the state, if it is one
};

class AboutBoxTest : public ProgramUnderWindowManagerTest, public ::testing::WithParamInterface<AboutBoxFate> {};

TEST_P(AboutBoxTest, TheMenuItemBringsTheOpenAboutBoxBackInFrontInItsNormalState) {
    choose(MenuItem::infprog);
    OProg* box = program.oprog();
    ASSERT_NE(box, nullptr);
    const xcb_window_t id = XServer::windowOf(*box);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inFront(id); }, kTimeout)) << "the about box never came in front";
    const QSize size = x.geometryOnScreen(id).size();
    box->versionLine()->setText(QStringLiteral("kept"));

    // With no keys the box is covered: a click on the first letter key raises the main window over
    // it.
    if (GetParam().keys.empty()) {
        x.fakeClick(*program.gmenu()->letterKey(0), QPoint(5, 5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return x.stackedAbove(menuId(), id); }, kTimeout));
    } else {
        x.pressKeys(GetParam().keys);
        // The menu item is chosen only after the window manager lists the state on the box, so the
        // test starts from that state really in force.
        ASSERT_TRUE(QTest::qWaitFor([&] { return x.hasState(id, GetParam().netState); }, kTimeout))
            << "the window manager did not give the state";
    }

    // Reached by real clicks through the X server, as the player would reach it, not by triggering
    // the action.
    ASSERT_NO_FATAL_FAILURE(chooseOnScreen(MenuItem::infprog));

    EXPECT_EQ(program.oprog(), box);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inFront(id); }, kTimeout)) << "the about box is not in front";
    // The box must come back in its normal state, with none of the three states the cases set left
    // on it.
    for (const char* state : {"_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SHADED", "_NET_WM_STATE_FULLSCREEN"})
        EXPECT_FALSE(x.hasState(id, state)) << state;
    // The same size as before, so a box left full screen has been given back its original
    // geometry.
    EXPECT_EQ(x.geometryOnScreen(id).size(), size);
    EXPECT_EQ(box->versionLine()->text(), QStringLiteral("kept"));  // its load did not run again
    EXPECT_TRUE(program.gmenu()->takesInput());
    EXPECT_TRUE(message.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Fates, AboutBoxTest,
                         ::testing::Values(AboutBoxFate{"Minimised", {kAltL, kF9}, "_NET_WM_STATE_HIDDEN"},
                                           AboutBoxFate{"RolledUp", {kAltL, kF12}, "_NET_WM_STATE_SHADED"},
                                           AboutBoxFate{"FullScreen", {kAltL, kF11}, "_NET_WM_STATE_FULLSCREEN"},
                                           AboutBoxFate{"Covered", {}, nullptr}),
                         [](const ::testing::TestParamInfo<AboutBoxFate>& info) {
                             // Each case is named by its fate in the test name.
                             return std::string(info.param.name);
                         });

TEST_F(ProgramUnderWindowManagerTest, ThePictureMinimisedComesBackWhenTheMainWindowIsRestoredFromTheTaskBar) {
    QTest::mouseClick(program.gmenu()->portrait(0), Qt::LeftButton);
    QTest::mouseClick(program.gmenu()->commandButton(1), Qt::LeftButton);
    for (const char* letter : {"Л", "У", "Н", "А"})
        pressKey(static_cast<std::uint8_t>(cp1251::fromUtf8(letter)->front()));
    // Continue after the solved word shows the level's picture.
    QTest::mouseClick(program.gmenu()->commandButton(1), Qt::LeftButton);
    ASSERT_NE(program.girls(), nullptr);
    const xcb_window_t picture = XServer::windowOf(*program.girls());
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.viewable(picture) && x.hasInput(picture); }, kTimeout))
        << "the picture never came on the screen";
    // The picture is minimised through the window manager's binding, not through Qt.
    x.pressKeys({kAltL, kF9});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !x.viewable(picture); }, kTimeout));

    // Restoring the main window from the task bar must bring the picture back in front of it, and
    // the main window takes no input while the picture is up.
    x.activateFromTaskBar(menuId());

    EXPECT_TRUE(QTest::qWaitFor([&] { return inFront(picture); }, kTimeout)) << "the picture stays away";
    EXPECT_TRUE(x.viewable(menuId()));
    EXPECT_FALSE(program.gmenu()->takesInput());
    EXPECT_TRUE(message.texts.empty());
}

}  // namespace
}  // namespace pelkora::test
