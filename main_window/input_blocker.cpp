#include "main_window/input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace pelkora {

namespace {

// What the player does with the window. Not here: the window manager's close,
// painting, focus and the mouse leaving, which clears a hover drawn before.
constexpr QEvent::Type kInput[] = {
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::MouseMove,
    QEvent::Wheel,
    QEvent::NonClientAreaMouseButtonPress,
    QEvent::NonClientAreaMouseButtonRelease,
    QEvent::NonClientAreaMouseButtonDblClick,
    QEvent::NonClientAreaMouseMove,
    QEvent::TabletPress,
    QEvent::TabletRelease,
    QEvent::TabletMove,
    QEvent::TouchBegin,
    QEvent::TouchUpdate,
    QEvent::TouchEnd,
    QEvent::TouchCancel,
    QEvent::NativeGesture,
    QEvent::Enter,
    QEvent::HoverEnter,
    QEvent::HoverMove,
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::Shortcut,
    QEvent::InputMethod,
    QEvent::ContextMenu,
    QEvent::DragEnter,
    QEvent::DragMove,
    QEvent::Drop,
};

// The input by which the player asks something of the window, once each.
constexpr QEvent::Type kPresses[] = {
    QEvent::MouseButtonPress, QEvent::NonClientAreaMouseButtonPress, QEvent::TabletPress, QEvent::TouchBegin,
    QEvent::KeyPress,
};

template <std::size_t N>
bool listed(const QEvent::Type (&types)[N], QEvent::Type type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// The system hands its input to a top-level QWindow before any widget sees
// it; stopping it there also keeps a click from moving the focus.
QObject* widgetOf(QWindow* handle) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [handle](const QWidget* w) { return w->windowHandle() == handle; });
    return found == windows.end() ? nullptr : *found;
}

}  // namespace

InputBlocker::InputBlocker(QWidget& window, std::function<void()> onReached)
    : window_(window), onReached_(std::move(onReached)) {
    for (QWidget* popup = QApplication::activePopupWidget(); popup && belongsToWindow(popup);) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        if (next == popup) break;
        popup = next;
    }
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputBlocker::eventFilter(QObject* receiver, QEvent* event) {
    if (!listed(kInput, event->type()) || !belongsToWindow(receiver)) return false;
    // Taken as the window's own key, so that no shortcut is looked for.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    if (listed(kPresses, event->type()) && onReached_) onReached_();
    return true;
}

bool InputBlocker::belongsToWindow(QObject* receiver) const {
    if (auto* handle = qobject_cast<QWindow*>(receiver)) receiver = widgetOf(handle);
    // Menus and actions hang from the window by their parents across window
    // borders, where QWidget::isAncestorOf stops.
    for (QObject* o = receiver; o; o = o->parent())
        if (o == &window_) return true;
    return false;
}

}  // namespace pelkora
