#include "windows/girls_window.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include "main_window/design_look.h"
#include "windows/picture_box.h"
#include "windows/window_in_front.h"

namespace pelkora {
namespace {

// The X atoms the window's hints name, looked up in one round trip.
enum HintAtom { kNetWmState, kSkipTaskbar, kSkipPager, kNetWmName, kUtf8String, kAtomCount };
constexpr std::array<std::string_view, kAtomCount> kAtomNames{
    "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_NAME", "UTF8_STRING"};

std::array<xcb_atom_t, kAtomCount> internAtoms(xcb_connection_t* connection) {
    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
    for (int i = 0; i < kAtomCount; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, kAtomNames[i].size(), kAtomNames[i].data());
    std::array<xcb_atom_t, kAtomCount> atoms{};
    for (int i = 0; i < kAtomCount; ++i) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

// On X the window asks task bars and pagers to leave it out, and keeps its
// caption empty: Qt writes the program's name into _NET_WM_NAME when the
// title is empty, and a task bar shows that name. Done on the hidden window
// before each showing, as the window manager drops the state when it hides
// it; a shown window's state is the window manager's to change.
void keepOffTaskBar(QWidget& window) {
    // Only the xcb platform's windows are X windows; others may still offer
    // an X display of their own.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || window.isVisible()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto atoms = internAtoms(connection);
    // Qt adds its own states to these when it shows the window.
    const std::array<xcb_atom_t, 2> states{atoms[kSkipTaskbar], atoms[kSkipPager]};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[kNetWmState], XCB_ATOM_ATOM, 32, states.size(),
                        states.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[kNetWmName], atoms[kUtf8String], 8, 0, "");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
}

}  // namespace

QString girlPictureFile(int level) {
    return QStringLiteral(":/pelkora/pictures/%1.jpg").arg(level, 2, 10, QLatin1Char('0'));
}

GIrls::GIrls(GameView& mainWindow) : mainWindow_(mainWindow) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(design::toPixels(45), design::toPixels(90));
    // The hot spot is the fingertip of the pointing hand.
    setCursor(QCursor(QIcon(QStringLiteral(":/pelkora/pointer.ico")).pixmap(32, 32), 10, 1));
    for (int i = 0; i < kPortraitCount; ++i) {
        auto* box = new PictureBox(this, girlPictureFile(i), [this] { PictureClick(); });
        box->setGeometry(design::toPixels(design::TwipRect{0, 0, 15, 15}));
        boxes_[i] = box;
    }
}

void GIrls::ShowGirlPicture(int level) {
    PictureBox* box = boxes_.at(level);
    box->fitToPicture();
    box->move(0, 0);
    box->raise();  // over the boxes that still have their first small size

    QPoint corner(0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) corner = screen->geometry().topLeft();
    // Frameless, so the outer size is the picture's size.
    setGeometry(QRect(corner, box->size()));
    keepOffTaskBar(*this);
    // Whatever the window manager made of the last showing (maximised, full
    // screen, minimised) would come back with this one and override its
    // place and size. Last before the showing: Qt maps a window at once when
    // it leaves a minimised state, and the hints must be there by then.
    leaveStates(*this, kEveryState);
    show();
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    BringPictureForward();
}

void GIrls::BringPictureForward() {
    // The player may have made the shown picture larger; only a minimised
    // one is out of sight.
    if (isVisible()) bringToFront(*this, Qt::WindowMinimized);
}

bool GIrls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        // Shown and hidden desktops, other workspaces: the window system took
        // the window off the screen and puts it back, with no one to give it
        // the input that it holds while it is shown.
        const bool cameBack = windowHandle()->isExposed() && !exposed_;
        exposed_ = windowHandle()->isExposed();
        if (cameBack) BringPictureForward();
    }
    return QWidget::eventFilter(watched, event);
}

void GIrls::PictureClick() {
    for (PictureBox* box : boxes_) box->setGeometry(0, 0, 0, 0);
    hide();
    resize(0, 0);
    mainWindow_.SetWindowMinimised(false);
    mainWindow_.SetWindowEnabled(true);
}

void GIrls::closeEvent(QCloseEvent* event) {
    // Qt destroys the X window of a top-level window whose close it accepts,
    // and a window made anew while it is hidden at zero size never comes on
    // the screen again; the window stays loaded and only hides, as after a
    // click. Only a shown picture has a main window waiting for it.
    event->ignore();
    if (isVisible()) PictureClick();
}

}  // namespace pelkora
