/*
 * A gallery portrait widget that decodes its picture on first paint and draws it one pixel in from
 * its edge, under a flat or raised border. A left press sets pressed_, and a later left release
 * inside the widget turns it into clicked(). A double click, a change of enabled state or hiding
 * clears it, so a release after them emits nothing.
 */
#include "main_window/portrait_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <utility>

#include "main_window/design_look.h"

namespace pelkora {

PortraitImage::PortraitImage(QString pictureFile, QWidget* parent)
    : QWidget(parent), pictureFile_(std::move(pictureFile)) {}

const QPixmap& PortraitImage::picture() {
    // A file that failed to load leaves picture_ null but the name cleared, so each later paint
    // draws the empty pixmap without loading again.
    if (picture_.isNull() && !pictureFile_.isEmpty()) {
        picture_.load(pictureFile_);
        pictureFile_.clear();  // decoded once, even if it failed
    }
    return picture_;
}

void PortraitImage::setRaised(bool raised) {
    // An unchanged state skips the repaint.
    if (raised_ == raised) return;
    raised_ = raised;
    update();
}

void PortraitImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(1, 1, picture());
    if (raised_) {
        // false asks for a raised, not sunken, panel with one-pixel lines.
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
    // A press dragged off the portrait and released outside it is no click.
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void PortraitImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The double click may come in place of its second press or after it.
    pressed_ = false;
    emit doubleClicked();
}

void PortraitImage::changeEvent(QEvent* event) {
    // A disabled portrait gets no release: a press before it is dropped.
    if (event->type() == QEvent::EnabledChange) pressed_ = false;
    QWidget::changeEvent(event);
}

void PortraitImage::hideEvent(QHideEvent* event) {
    pressed_ = false;
    QWidget::hideEvent(event);
}

}  // namespace pelkora
