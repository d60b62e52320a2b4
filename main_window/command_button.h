// A push button that the keyboard presses while it has the focus: Enter as
// well as Space. No other key presses it, the caption's letter included.
#pragma once

#include <QPushButton>

namespace pelkora {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pelkora
