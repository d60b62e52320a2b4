/*
 * Shows one picture resource at its natural size and reports left clicks on it. fitToPicture
 * decodes the picture on first use and sizes the box to it; until then painting draws nothing.
 */
#include "windows/picture_box.h"

#include <stdexcept>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

namespace pelkora {

PictureBox::PictureBox(QWidget* parent, QString resource, std::function<void()> onClick)
    : QWidget(parent), resource_(std::move(resource)), onClick_(std::move(onClick)) {}

void PictureBox::fitToPicture() {
    // Decoded once; later calls only resize the box.
    if (picture_.isNull()) {
        picture_.load(resource_);
        if (picture_.isNull())
            throw std::runtime_error("Не удалось прочитать картинку " + resource_.toStdString() + ".");
    }
    resize(picture_.size());
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawPixmap(0, 0, picture_);
}

// A click is a press and a release of the left button over the box.
void PictureBox::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left press followed by a left release inside the box counts; releasing outside it
    // cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) onClick_();
}

}  // namespace pelkora
