// The X server under the tests' windows, seen and driven as a window manager,
// a task bar and a user at the keyboard and the mouse would: through Qt's own
// connection, so that our requests keep their order with Qt's.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

#include <xcb/xcb.h>

class QWidget;

namespace pelkora::test {

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

class XServer {
public:
    XServer();
    bool connected() const { return connection_ != nullptr; }  // Qt is on an X server
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atomNamed(std::string_view name) const;
    // The property's value; absent when the window does not carry it.
    XReply<xcb_get_property_reply_t> propertyOf(xcb_window_t window, std::string_view name) const;
    // A property of atoms or windows (format 32), empty when absent.
    std::vector<std::uint32_t> valuesOf(xcb_window_t window, std::string_view name) const;

    // The X window of a top-level widget, none while Qt has none for it.
    static xcb_window_t windowOf(const QWidget& widget);
    // Mapped, with every ancestor mapped: on the screen as far as X goes.
    bool viewable(xcb_window_t window) const;
    xcb_window_t activeWindow() const;  // as the window manager says
    xcb_window_t inputFocus() const;    // as the server has it
    bool windowManagerRunning() const;
    // The managed windows, bottom first, as the window manager stacks them.
    std::vector<xcb_window_t> stacking() const;
    bool stackedAbove(xcb_window_t upper, xcb_window_t lower) const;  // both managed
    // Active as the window manager says, with the server's input focus.
    bool hasInput(xcb_window_t window) const { return activeWindow() == window && inputFocus() == window; }
    // Whether the window manager lists the state (_NET_WM_STATE_…) on the window.
    bool hasState(xcb_window_t window, std::string_view state) const;
    // Where the window stands on the screen and its size, frame excluded.
    QRect geometryOnScreen(xcb_window_t window) const;
    // What the window shows on the screen.
    QImage contentOf(xcb_window_t window) const;

    // A pager's or task bar's close command, handed to the window manager.
    void requestCloseFromWindowManager(xcb_window_t window) const;
    // A task bar's click on the window's button: activate it, and restore it
    // when it is minimised.
    void activateFromTaskBar(xcb_window_t window) const;
    // The window system's close request, as a window manager sends it.
    void sendDeleteWindow(xcb_window_t window) const;
    // Keys pressed together and let go in the reverse order, through XTest;
    // the first one held for holdMs more, as a hand on Alt through Alt+Tab.
    void pressKeys(const std::vector<xcb_keysym_t>& keysyms, int holdMs = 0) const;
    // A left click on the widget at a place of its own, through XTest. The
    // place on the screen is the server's: the window manager may have moved
    // the window without Qt knowing yet.
    void fakeClick(const QWidget& widget, QPoint place) const;

private:
    void sendClientMessage(xcb_window_t to, std::uint32_t mask, xcb_window_t window, std::string_view type,
                           std::uint32_t first, std::uint32_t second) const;
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym) const;
    void fakeInput(std::uint8_t type, std::uint8_t detail, QPoint place = {}) const;

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

// Left out of task bars and pagers, with nothing for them to show as a name.
void expectKeptOffTheTaskBar(const XServer& x, xcb_window_t window);

}  // namespace pelkora::test
