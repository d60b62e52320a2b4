#include "main_window/command_button.h"

#include <QKeyEvent>

namespace pelkora {

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key presses once, as Space does: a pressed letter key gives its
    // focus to the next key, which the repeat must not press too.
    if (!event->isAutoRepeat()) click();
    event->accept();
}

}  // namespace pelkora
