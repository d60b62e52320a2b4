// The help box's selection as other X programs see it: run on an X server (Xvfb).
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "main_window/help_box.h"
#include "platform/cp1251.h"

namespace pelkora::test {
namespace {

// Checks, from a second X client, what the help box offers as the PRIMARY selection after mouse
// and keyboard selection, and that only Ctrl+C fills the clipboard. SetUp opens that client's own
// xcb connection, makes a 1×1 input-only window to receive converted data and interns the atoms.
// It then shows the box with two rows of text. pastePrimary asks the selection owner for UTF-8
// text and runs the Qt event loop while it waits, since the box answers from this same process.
// pointAt turns a row and column into a viewport point from the box's font metrics and margin, and
// the XReply alias frees xcb replies with std::free.
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Another X client, on a connection of its own, that pastes what a middle click would.
class HelpBoxOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The X11 native interface exists only on the xcb platform; without it the fixture stops
        // here, and TearDown then finds other still null.
        ASSERT_NE(qGuiApp->nativeInterface<QNativeInterface::QX11Application>(), nullptr) << "not on an X server";
        // A null display name makes xcb use the DISPLAY environment variable.
        other = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(other), 0);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
        requestor = xcb_generate_id(other);
        // ConvertSelection needs a window of the requestor's own to receive the converted
        // property; an input-only 1×1 window is enough, and it is never mapped.
        xcb_create_window(other, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        utf8 = atom("UTF8_STRING");
        target = atom("PELKORA_PASTE");

        box.resize(480, 200);
        // The rows are joined by CR LF here, yet the whole-text paste below expects a single LF
        // between them.
        box.insertText("Pelkora 2.0.78\r\nПравила: угадай слово"_cp);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    void TearDown() override {
        if (other != nullptr) xcb_disconnect(other);
    }

    xcb_atom_t atom(const std::string& name) const {
        const XReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, name.size(), name.data()), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The primary selection as UTF-8 text; nothing when no one offers it.
    std::optional<QString> pastePrimary() const {
        // Asks the PRIMARY owner to convert to UTF8_STRING and write the result into the
        // PELKORA_PASTE property of the requestor window; the owner answers with a
        // SelectionNotify.
        xcb_convert_selection(other, requestor, XCB_ATOM_PRIMARY, utf8, target, XCB_CURRENT_TIME);
        xcb_flush(other);
        // Up to 500 rounds of 10 ms, about 5 s in all.
        for (int waited = 0; waited < 5000; waited += 10) {
            QTest::qWait(10);  // the box's side answers from its event loop
            while (xcb_generic_event_t* event = xcb_poll_for_event(other)) {
                const XReply<xcb_generic_event_t> owned(event, &std::free);
                // The high bit of response_type marks events delivered through SendEvent, which is
                // how a selection owner sends SelectionNotify, so it is masked off; any other
                // event is freed and skipped.
                if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
                // A property of None means the owner refused the conversion or no one owns the
                // selection.
                if (reinterpret_cast<xcb_selection_notify_event_t*>(event)->property == XCB_ATOM_NONE)
                    return std::nullopt;
                // Reads up to 1<<16 32-bit units (256 KiB) and deletes the property, so the next
                // paste does not find the old value.
                const XReply<xcb_get_property_reply_t> reply(
                    xcb_get_property_reply(
                        other, xcb_get_property(other, 1, requestor, target, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                        nullptr),
                    &std::free);
                if (!reply) return std::nullopt;
                return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                         xcb_get_property_value_length(reply.get()));
            }
        }
        ADD_FAILURE() << "no answer to the paste";
        return std::nullopt;
    }

    // The middle of a character of a row.
    QPoint pointAt(int row, int column) const {
        // x lands half an 'M' width past the left edge of the column's character, inside it for
        // ordinary widths; y is the middle of the row, so with margin m and line spacing s row 1
        // gives m + 1.5 s.
        const QFontMetricsF metrics(box.font());
        const double x = HelpBox::kMargin + metrics.horizontalAdvance(box.rowText(row).left(column)) +
                         metrics.horizontalAdvance(QLatin1Char('M')) / 2;
        return QPointF(x, HelpBox::kMargin + (row + 0.5) * metrics.lineSpacing()).toPoint();
    }

    xcb_connection_t* other = nullptr;
    xcb_window_t requestor = 0;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    xcb_atom_t target = XCB_ATOM_NONE;
    HelpBox box;
};

TEST_F(HelpBoxOnXTest, WhatTheMouseOrTheKeysSelectIsOfferedAsThePrimarySelection) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());
    // Set first so that the end of the test can show that no selection overwrote it.
    clipboard->setText(QStringLiteral("copied before"));

    // Column 11 of row 1 falls in the second word, so the double click selects that word alone.
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, pointAt(1, 11));
    EXPECT_EQ(pastePrimary(), QStringLiteral("угадай"));
    // Ctrl+Shift+Right extends the selection to the start of the next word, taking in the space.
    QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pastePrimary(), QStringLiteral("угадай "));

    // A drag, from a press to a release.
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, pointAt(0, 0) - QPoint(3, 0));
    // Sent by hand so that the move carries the left button as held, which makes it part of a
    // drag.
    QMouseEvent move(QEvent::MouseMove, pointAt(0, 6), box.viewport()->mapToGlobal(pointAt(0, 6)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    // Releasing 3 px past the middle of column 6 ends the drag on the seventh character, so
    // columns 0 to 6 are selected.
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, pointAt(0, 6) + QPoint(3, 0));
    EXPECT_EQ(pastePrimary(), QStringLiteral("Pelkora"));

    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pastePrimary(), QStringLiteral("Pelkora 2.0.78\nПравила: угадай слово"));

    // The clipboard is Ctrl+C's alone.
    EXPECT_EQ(clipboard->text(), QStringLiteral("copied before"));
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);  // a bare caret leaves the selection offered
    EXPECT_EQ(pastePrimary(), QStringLiteral("Pelkora 2.0.78\nПравила: угадай слово"));
}

TEST_F(HelpBoxOnXTest, CopyFillsTheClipboardAndSelectingThePrimarySelectionAlone) {
    // Column 2 of row 1 lies inside the first word of that row.
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, pointAt(1, 2));
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Правила"));
    // The extension changes only PRIMARY; the clipboard keeps the copied word.
    QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pastePrimary(), QStringLiteral("Правила: "));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Правила"));
}

}  // namespace
}  // namespace pelkora::test
