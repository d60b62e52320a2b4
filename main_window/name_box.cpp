#include "main_window/name_box.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPointer>
#include <QValidator>

#include "platform/cp1251.h"

namespace pelkora {

namespace {

// A character the name may hold: one that Windows-1251 has, since the name is
// stored in it, and no control character, which would break its line.
bool isNameCharacter(QChar ch) {
    const int code = cp1251::fromUnicode(ch.unicode());
    return code >= 0x20 && code != 0x7F;
}

// Refuses any edit that would put another character into the box (typed,
// pasted, dropped or sent by an input method alike).
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return std::all_of(input.cbegin(), input.cend(), isNameCharacter) ? Acceptable : Invalid;
    }
};

}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new NameValidator(this));
    // The validator refuses edits only; text set as a whole keeps just the
    // characters the box may hold.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        QString kept = text;
        kept.removeIf([](QChar ch) { return !isNameCharacter(ch); });
        if (kept.size() != text.size()) setText(kept);
    });
}

int NameBox::characterCode(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return kEnterCode;
        case Qt::Key_Backspace: return kBackspaceCode;
        case Qt::Key_Delete: return -1;
        default: break;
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
