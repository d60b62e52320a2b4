// Keeps the player's input from a window while it goes on being drawn just as
// before: the mouse, the keyboard, shortcuts, context menus and drops, for the
// window, its children, its popup menus and its actions. A disabled widget
// takes no input either, but the style draws it greyed.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace pelkora {

class InputBlocker : public QObject {
public:
    // Blocks from now on, and closes a menu of the window left open.
    // onReached runs at each blocked press of a mouse button or a key.
    InputBlocker(QWidget& window, std::function<void()> onReached);
    // Gives the input back.
    ~InputBlocker() override;

    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool belongsToWindow(QObject* receiver) const;

    QWidget& window_;
    std::function<void()> onReached_;
};

}  // namespace pelkora
