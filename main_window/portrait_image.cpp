#include "main_window/portrait_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>
#include <qdrawutil.h>

#include "main_window/design_look.h"

namespace pelkora {

PortraitImage::PortraitImage(QString pictureFile, QWidget* parent)
    : QWidget(parent), pictureFile_(std::move(pictureFile)) {}

const QPixmap& PortraitImage::picture() {
    if (picture_.isNull() && !pictureFile_.isEmpty()) {
        picture_.load(pictureFile_);
        pictureFile_.clear();  // decoded once, even if it failed
    }
    return picture_;
}

void PortraitImage::setRaised(bool raised) {
    if (raised_ == raised) return;
    raised_ = raised;
    update();
}

void PortraitImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(1, 1, picture());
    if (raised_) {
        qDrawShadePanel(&painter, rect(), palette(), false, 1);
    } else {
        painter.setPen(design::toQColor(design::colour::windowFrame, palette()));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PortraitImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PortraitImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool click = pressed_ && !inDoubleClick_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    inDoubleClick_ = false;
    if (click) emit clicked();
}

void PortraitImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = false;
    inDoubleClick_ = true;
    emit doubleClicked();
}

}  // namespace pelkora
