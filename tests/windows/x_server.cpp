/*
 * Answers questions about windows from the properties the window manager keeps on the root and on
 * windows, and from core requests for attributes, focus, geometry and pixels, all sent on Qt's own
 * xcb connection. It drives windows as a pager or task bar would, by client messages to the root,
 * and as a user would, by XTest key and button input. Each reply is held in an XReply that frees
 * it with std::free, and a failed or absent reply becomes an empty or none result rather than an
 * error. The input helpers end with a round trip, so the server has taken the input before they
 * return.
 */
#include "tests/windows/x_server.h"

#include <algorithm>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xtest.h>

namespace pelkora::test {
namespace {

// One round trip: the reply only comes once the server has handled every earlier request, which is
// what waitForServer relies on.
XReply<xcb_get_input_focus_reply_t> getInputFocus(xcb_connection_t* connection) {
    return {xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free};
}

// The source of a request that a pager or task bar sends for the user.
constexpr std::uint32_t kFromPager = 2;

// Waits until the server has dealt with every request sent before.
void waitForServer(xcb_connection_t* connection) { getInputFocus(connection); }

}  // namespace

// Without Qt's X11 interface, connection_ stays null and root_ none, so connected() reports false;
// with it, the first screen's root is used.
XServer::XServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return;
    connection_ = x11->connection();
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

// only_if_exists is 0, so the server creates an atom it does not know yet; a failed request gives
// XCB_ATOM_NONE.
xcb_atom_t XServer::atomNamed(std::string_view name) const {
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, name.size(), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads any type from offset 0, at most 1024 32-bit units, so a longer value comes back cut short;
// type NONE means the window does not carry the property, and is turned into a null reply like a
// failure.
XReply<xcb_get_property_reply_t> XServer::propertyOf(xcb_window_t window, std::string_view name) const {
    XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, atomNamed(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (reply && reply->type == XCB_ATOM_NONE) reply.reset();
    return reply;
}

// The value length is in bytes here, so dividing by 4 counts the words: a _NET_WM_STATE of 8 bytes
// gives two atoms. An 8-bit value such as a name gives an empty list.
std::vector<std::uint32_t> XServer::valuesOf(xcb_window_t window, std::string_view name) const {
    const auto reply = propertyOf(window, name);
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The handle check returns none for a widget whose QWindow has no platform window yet, instead of
// going on to winId().
xcb_window_t XServer::windowOf(const QWidget& widget) {
    const QWindow* window = widget.windowHandle();
    if (window == nullptr || window->handle() == nullptr) return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(window->winId());
}

// A mapped window under an unmapped parent reports unviewable, so this is false for it; none is
// answered without a request.
bool XServer::viewable(xcb_window_t window) const {
    if (window == XCB_WINDOW_NONE) return false;
    const XReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The first word of the root's _NET_ACTIVE_WINDOW, none when the property is unset or empty.
xcb_window_t XServer::activeWindow() const {
    const std::vector<std::uint32_t> active = valuesOf(root_, "_NET_ACTIVE_WINDOW");
    return active.empty() ? xcb_window_t{XCB_WINDOW_NONE} : active.front();
}

xcb_window_t XServer::inputFocus() const {
    const auto reply = getInputFocus(connection_);
    return reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
}

// Only checks that the root carries _NET_SUPPORTING_WM_CHECK; the check window itself is not
// looked at.
bool XServer::windowManagerRunning() const { return !valuesOf(root_, "_NET_SUPPORTING_WM_CHECK").empty(); }

std::vector<xcb_window_t> XServer::stacking() const { return valuesOf(root_, "_NET_CLIENT_LIST_STACKING"); }

// The list runs bottom first, so a later position means higher: for {menu, picture} the picture at
// 1 is above the menu at 0. A window missing from the list gives false.
bool XServer::stackedAbove(xcb_window_t upper, xcb_window_t lower) const {
    const std::vector<xcb_window_t> order = stacking();
    const auto up = std::find(order.begin(), order.end(), upper);
    const auto low = std::find(order.begin(), order.end(), lower);
    return up != order.end() && low != order.end() && up > low;
}

bool XServer::hasState(xcb_window_t window, std::string_view state) const {
    const std::vector<std::uint32_t> states = valuesOf(window, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), atomNamed(state)) != states.end();
}

// The size comes from the window's own geometry and its origin from translating (0,0) to the root,
// so a frame around it is left out; if either request fails the rect is empty.
QRect XServer::geometryOnScreen(xcb_window_t window) const {
    const XReply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
    const XReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0),
                                        nullptr),
        &std::free);
    if (!size || !place) return {};
    return {place->dst_x, place->dst_y, size->width, size->height};
}

// Only depth 24 is accepted, read as 4 bytes a pixel; the copy is needed because the pixels belong
// to the reply, which is freed on return.
QImage XServer::contentOf(xcb_window_t window) const {
    const QRect area = geometryOnScreen(window);
    // The screen's pixels, so that what covers the window counts too.
    const XReply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, std::int16_t(area.x()), std::int16_t(area.y()),
                          std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u),
            nullptr),
        &std::free);
    if (!reply || reply->depth != 24) return {};
    const QImage image(xcb_get_image_data(reply.get()), area.width(), area.height(), QImage::Format_RGB32);
    return image.copy();
}

// Format 32 with two data words, the rest zeroed by the value initialisation; propagate is 0.
void XServer::sendClientMessage(xcb_window_t to, std::uint32_t mask, xcb_window_t window, std::string_view type,
                                std::uint32_t first, std::uint32_t second) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomNamed(type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_send_event(connection_, 0, to, mask, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

// For _NET_CLOSE_WINDOW the timestamp comes first and the source second, the reverse of
// _NET_ACTIVE_WINDOW below.
void XServer::requestCloseFromWindowManager(xcb_window_t window) const {
    sendClientMessage(root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
                      "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, kFromPager);
}

void XServer::activateFromTaskBar(xcb_window_t window) const {
    sendClientMessage(root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
                      "_NET_ACTIVE_WINDOW", kFromPager, XCB_CURRENT_TIME);
}

// Sent to the window itself with an empty mask, so it reaches the client that created the window.
void XServer::sendDeleteWindow(xcb_window_t window) const {
    sendClientMessage(window, XCB_EVENT_MASK_NO_EVENT, window, "WM_PROTOCOLS", atomNamed("WM_DELETE_WINDOW"),
                      XCB_CURRENT_TIME);
}

// Scans every column of every keycode and takes the first match: with 7 keysyms a keycode, a match
// at index 15 gives min_keycode + 2. 0 means no key, as X keycodes start at 8.
xcb_keycode_t XServer::keycodeOf(xcb_keysym_t keysym) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const XReply<xcb_get_keyboard_mapping_reply_t> reply(
        xcb_get_keyboard_mapping_reply(connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count),
                                       nullptr),
        &std::free);
    if (!reply) return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int perKeycode = reply->keysyms_per_keycode;
    for (int i = 0; i < count * perKeycode; ++i)
        if (keysyms[i] == keysym) return static_cast<xcb_keycode_t>(setup->min_keycode + i / perKeycode);
    return 0;
}

// The root and the place only matter for motion; for keys and buttons they are ignored.
void XServer::fakeInput(std::uint8_t type, std::uint8_t detail, QPoint place) const {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(place.x()),
                        static_cast<std::int16_t>(place.y()), 0);
}

// Every keycode is looked up before any press, so a missing keysym fails the assertion with no key
// left held. For {Alt, Tab} with 300: Alt and Tab go down, Tab comes up, then after a round trip
// and 300 ms Alt comes up.
void XServer::pressKeys(const std::vector<xcb_keysym_t>& keysyms, int holdMs) const {
    std::vector<xcb_keycode_t> keycodes;
    for (xcb_keysym_t keysym : keysyms) {
        keycodes.push_back(keycodeOf(keysym));
        ASSERT_NE(keycodes.back(), 0) << "no key gives keysym " << keysym;
    }
    for (xcb_keycode_t keycode : keycodes) fakeInput(XCB_KEY_PRESS, keycode);
    for (auto k = keycodes.rbegin(); k != keycodes.rend(); ++k) {
        if (k + 1 == keycodes.rend() && holdMs > 0) {
            waitForServer(connection_);
            QTest::qWait(holdMs);
        }
        fakeInput(XCB_KEY_RELEASE, *k);
    }
    waitForServer(connection_);
}

// The place is mapped to the top-level window by Qt but to the screen by the server, so a move the
// window manager made counts. Motion, then button 1 down and up, then a round trip.
void XServer::fakeClick(const QWidget& widget, QPoint place) const {
    const QPoint inWindow = widget.mapTo(widget.window(), place);
    const XReply<xcb_translate_coordinates_reply_t> onScreen(
        xcb_translate_coordinates_reply(
            connection_,
            xcb_translate_coordinates(connection_, windowOf(*widget.window()), root_,
                                      static_cast<std::int16_t>(inWindow.x()), static_cast<std::int16_t>(inWindow.y())),
            nullptr),
        &std::free);
    ASSERT_TRUE(onScreen) << "the widget's window is not on the server";
    fakeInput(XCB_MOTION_NOTIFY, 0, QPoint(onScreen->dst_x, onScreen->dst_y));
    fakeInput(XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1);
    fakeInput(XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1);
    waitForServer(connection_);
}

// Both skip states must be listed; a name property that is absent passes, one that is present must
// be empty.
void expectKeptOffTheTaskBar(const XServer& x, xcb_window_t window) {
    const std::vector<std::uint32_t> states = x.valuesOf(window, "_NET_WM_STATE");
    for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_NE(std::find(states.begin(), states.end(), x.atomNamed(state)), states.end()) << state;
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        const auto reply = x.propertyOf(window, name);
        if (reply) {
            EXPECT_EQ(xcb_get_property_value_length(reply.get()), 0) << name;
        }
    }
}

}  // namespace pelkora::test
