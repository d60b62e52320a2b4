// The name box: a one-line box that reports every character key before it
// takes it, and holds only characters that Windows-1251 can hold, no control
// characters among them.
#pragma once

#include <QLineEdit>

namespace pelkora {

// The codes characterCode gives the keys that end and shorten a name.
inline constexpr int kEnterCode = 13;
inline constexpr int kBackspaceCode = 8;

class NameBox : public QLineEdit {
    Q_OBJECT

public:
    explicit NameBox(QWidget* parent);

    // The Windows-1251 code a key press types, or -1 for a key that types
    // none (arrows, function keys, Delete) or a character the code page lacks.
    static int characterCode(const QKeyEvent& event);

signals:
    void characterTyped(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pelkora
