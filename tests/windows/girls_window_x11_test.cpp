// The picture window as an X task bar sees it: run on an X server (Xvfb).
#include "windows/girls_window.h"

#include <string>
#include <vector>

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "tests/support/recording_game_view.h"
#include "tests/windows/x_server.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

// The picture window on the tests' X server, with no window manager required; id() is the X window
// whose properties the checks read.
class GIrlsOnXTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(x.connected()) << "not on an X server"; }

    // winId also creates the native window if it does not exist yet.
    xcb_window_t id() const { return static_cast<xcb_window_t>(window.winId()); }

    XServer x;
    RecordingGameView view;
    GIrls window{view};
};

TEST_F(GIrlsOnXTest, TheShownPictureIsLeftOutOfTheTaskBarWithAnEmptyCaption) {
    window.ShowGirlPicture(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Checked on the server's properties, not on Qt's flags.
    expectKeptOffTheTaskBar(x, id());
    EXPECT_TRUE(window.windowTitle().isEmpty());
}

TEST_F(GIrlsOnXTest, EveryShowingAsksAgainForWhatTheWindowManagerDroppedWhenItWasHidden) {
    window.ShowGirlPicture(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.picture(5), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_FALSE(window.isVisible());
    // What a window manager does to a window that has been hidden.
    xcb_delete_property(x.connection(), id(), x.atomNamed("_NET_WM_STATE"));

    window.ShowGirlPicture(8);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectKeptOffTheTaskBar(x, id());
}

// States a window manager may give the shown window, as it lists them.
struct GivenStates {
    // Used as the instance's name suffix.
    const char* name;
    // _NET_WM_STATE atom names added to the window's own states.
    std::vector<const char*> atoms;
};

class GIrlsGivenStatesTest : public GIrlsOnXTest, public ::testing::WithParamInterface<GivenStates> {};

TEST_P(GIrlsGivenStatesTest, TheNextShowingLeavesEveryStateTheWindowManagerGaveTheLastOne) {
    window.ShowGirlPicture(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Starts from the states the window already has, so its own stay and only the listed ones are
    // added.
    std::vector<xcb_atom_t> states = x.valuesOf(id(), "_NET_WM_STATE");
    for (const char* atom : GetParam().atoms) states.push_back(x.atomNamed(atom));
    // Replaces the whole property with the enlarged list, as 32-bit atoms.
    xcb_change_property(x.connection(), XCB_PROP_MODE_REPLACE, id(), x.atomNamed("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        states.size(), states.data());
    // xcb buffers requests; the flush sends the change before the wait.
    xcb_flush(x.connection());
    QTest::qWait(200);  // Qt reads the states back
    QTest::mouseClick(window.picture(5), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_FALSE(window.isVisible());

    window.ShowGirlPicture(8);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // None of the given states may outlive the hide into the next showing.
    for (const char* atom : GetParam().atoms) EXPECT_FALSE(x.hasState(id(), atom)) << atom;
    expectKeptOffTheTaskBar(x, id());
    EXPECT_EQ(window.windowHandle()->windowStates(), Qt::WindowNoState);
    // At (0, 0) on the server and exactly the new picture's size, not the size a given state made
    // it.
    EXPECT_EQ(x.geometryOnScreen(id()), QRect(QPoint(0, 0), window.picture(8)->size()));
}

// Each instance takes its suffix from GivenStates::name.
INSTANTIATE_TEST_SUITE_P(
    States, GIrlsGivenStatesTest,
    ::testing::Values(GivenStates{"Maximised", {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}},
                      GivenStates{"FullScreen", {"_NET_WM_STATE_FULLSCREEN"}},
                      GivenStates{"Shaded", {"_NET_WM_STATE_SHADED"}},
                      GivenStates{"Minimised", {"_NET_WM_STATE_HIDDEN"}}),
    [](const ::testing::TestParamInfo<GivenStates>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelkora::test
