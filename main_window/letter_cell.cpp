#include "main_window/letter_cell.h"

#include <QPainter>

#include "main_window/design_look.h"
#include "main_window/widget_text.h"

namespace pelkora {

LetterCell::LetterCell(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setContentsMargins(1, 1, 1, 1);
}

void LetterCell::setGameText(std::string_view text) {
    text_ = std::string(text);
    setText(widgetText(text));
}

void LetterCell::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The border keeps the frame colour whatever colour the letter has, so
    // it is taken from the panel's palette, not the cell's own.
    QPainter painter(this);
    painter.setPen(design::toQColor(design::colour::windowFrame, parentWidget()->palette()));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace pelkora
