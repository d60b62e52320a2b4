// The picture window as an X task bar sees it: run on an X server (Xvfb).
#include "windows/girls_window.h"

#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "tests/support/recording_game_view.h"
#include "tests/windows/x_server.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

class GIrlsOnXTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(x.connected()) << "not on an X server"; }

    xcb_window_t id() const { return static_cast<xcb_window_t>(window.winId()); }

    XServer x;
    RecordingGameView view;
    GIrls window{view};
};

TEST_F(GIrlsOnXTest, TheShownPictureIsLeftOutOfTheTaskBarWithAnEmptyCaption) {
    window.ShowGirlPicture(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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

}  // namespace
}  // namespace pelkora::test
