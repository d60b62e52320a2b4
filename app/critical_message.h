// The program's critical message box, captioned with the program's name, with one OK button.
// Tests put a recorder in its place, so that nothing waits for a user.
#pragma once

#include <QString>

namespace pelkora {

class CriticalMessage {
public:
    virtual ~CriticalMessage() = default;
    // Shows the text and returns when the user has read it.
    virtual void Show(const QString& text) = 0;
};

class CriticalMessageBox : public CriticalMessage {
public:
    void Show(const QString& text) override;
};

}  // namespace pelkora
