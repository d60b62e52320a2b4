// The picture window as an X task bar sees it: run on an X server (Xvfb).
#include "windows/girls_window.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "tests/support/recording_game_view.h"
#include "windows/picture_box.h"

namespace pelkora::test {
namespace {

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

class GIrlsOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_NE(x11, nullptr) << "not on an X server";
        connection = x11->connection();
    }

    xcb_atom_t Atom(const std::string& name) const {
        const XReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The property's value; absent when the window does not carry it.
    XReply<xcb_get_property_reply_t> Property(const std::string& name) const {
        const auto id = static_cast<xcb_window_t>(window.winId());
        XReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, id, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr),
            &std::free);
        if (reply && reply->type == XCB_ATOM_NONE) reply.reset();
        return reply;
    }

    std::vector<xcb_atom_t> States() const {
        const auto reply = Property("_NET_WM_STATE");
        if (!reply || reply->format != 32) return {};
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        return {atoms, atoms + xcb_get_property_value_length(reply.get()) / 4};
    }

    // Left out of task bars and pagers, with nothing for them to show as a name.
    void ExpectKeptOffTheTaskBar() const {
        const std::vector<xcb_atom_t> states = States();
        for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            EXPECT_NE(std::find(states.begin(), states.end(), Atom(state)), states.end()) << state;
        for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
            const auto reply = Property(name);
            if (reply) {
                EXPECT_EQ(xcb_get_property_value_length(reply.get()), 0) << name;
            }
        }
    }

    xcb_connection_t* connection = nullptr;
    RecordingGameView view;
    GIrls window{view};
};

TEST_F(GIrlsOnXTest, TheShownPictureIsLeftOutOfTheTaskBarWithAnEmptyCaption) {
    window.ShowGirlPicture(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ExpectKeptOffTheTaskBar();
    EXPECT_TRUE(window.windowTitle().isEmpty());
}

TEST_F(GIrlsOnXTest, EveryShowingAsksAgainForWhatTheWindowManagerDroppedWhenItWasHidden) {
    window.ShowGirlPicture(5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.picture(5), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_FALSE(window.isVisible());
    // What a window manager does to a window that has been hidden.
    xcb_delete_property(connection, static_cast<xcb_window_t>(window.winId()), Atom("_NET_WM_STATE"));

    window.ShowGirlPicture(8);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ExpectKeptOffTheTaskBar();
}

}  // namespace
}  // namespace pelkora::test
