#include "main_window/name_box.h"

#include <QKeyEvent>
#include <QPointer>
#include <QValidator>

#include "platform/cp1251.h"

namespace pelkora {

namespace {

// Refuses any text holding a character that Windows-1251 cannot hold
// (typed, pasted or dropped alike), since the name is stored in it.
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return cp1251::fromUtf16(input.toStdU16String()) ? Acceptable : Invalid;
    }
};

}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) { setValidator(new Cp1251Validator(this)); }

int NameBox::characterCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1) return -1;
    return cp1251::fromUnicode(text.at(0).unicode());
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    const int code = characterCode(*event);
    if (code >= 0) {
        QPointer<NameBox> alive(this);
        emit characterTyped(code);
        if (!alive) return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace pelkora
