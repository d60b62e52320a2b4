/*
 * Draws the window's fixed shapes as child widgets placed by design::toPixels from twip
 * rectangles. PaintedShape strokes its outline in its palette's window text colour over the row's
 * fill; HatchedSquare covers its box with a black cross-hatch under a one-pixel outline.
 */
#include "main_window/painted_shapes.h"

#include <QPainter>

#include <algorithm>

#include "main_window/design_look.h"

namespace pelkora {

namespace {
// Corner radius of a rounded rectangle, relative to its shorter side.
constexpr double kCornerRatio = 1.0 / 6.0;
}  // namespace

PaintedShape::PaintedShape(const design::ShapeRow& row, QWidget* parent)
    : QWidget(parent), fill_(row.fill), kind_(row.kind), borderPixels_(row.borderPixels) {
    setGeometry(design::toPixels(row.place));
}

void PaintedShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only the rounded kind is smoothed, so square corners and straight edges stay on whole
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, kind_ == design::ShapeKind::rounded);
    QPen pen(design::toQColor(design::colour::windowText, palette()), borderPixels_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(design::toQColor(fill_, palette()));
    // Keep the whole border line inside the shape's own box.
    const double inset = borderPixels_ / 2.0;
    // A pen is centred on its path, so a 2-pixel border gives inset 1, and a 100 by 40 shape
    // strokes a 98 by 38 box at (1,1).
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == design::ShapeKind::rounded) {
        // For 100 by 40 the radius is 40 / 6, about 6.7 pixels.
        const double radius = std::min(width(), height()) * kCornerRatio;
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
}

HatchedSquare::HatchedSquare(const design::TwipRect& place, QWidget* parent) : QWidget(parent) {
    setGeometry(design::toPixels(place));
}

void HatchedSquare::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
    painter.setPen(design::toQColor(design::colour::windowText, palette()));
    painter.setBrush(Qt::NoBrush);
    // The -1 keeps the one-pixel line on the last row and column inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace pelkora
