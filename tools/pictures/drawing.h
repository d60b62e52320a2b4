#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSize>

#include <initializer_list>
#include <vector>

namespace pelkora {

// A smooth curve through every point (Catmull-Rom turned into cubic Bezier segments).
QPainterPath smoothPath(const std::vector<QPointF>& points, bool closed);
QPainterPath smoothPath(std::initializer_list<QPointF> points, bool closed);

// The same shape mirrored about the vertical axis x = 0.
QPainterPath mirrored(const QPainterPath& path);
// Every x multiplied by `factor`: -1 mirrors the points about x = 0, a side of -1 or 1 picks a side.
std::vector<QPointF> scaledX(std::vector<QPointF> points, double factor);

// A closed outline from its right half, given top to bottom; the left half is its mirror.
QPainterPath symmetric(const std::vector<QPointF>& rightHalf);

// Mixes two colours; t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(const QColor& colour, int alpha);
// Lighter for amount > 0, darker below, keeping the hue.
QColor shade(const QColor& colour, double amount);

// A soft round glow: the colour fading to nothing at the radius.
void fillGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour);
void fillGlow(QPainter& painter, QPointF centre, double radiusX, double radiusY, const QColor& colour);

// The image at another size, each pixel averaged from those it covers.
QImage scaledSmoothly(const QImage& image, QSize size);

// A shrunk copy blown up again: a cheap, wide blur.
QImage blurred(const QImage& image, int softness);

// Draws on a transparent canvas of `factor` times the pixels, in units of the final pixels, then
// shrinks it with averaging: smoother edges than antialiasing alone gives.
template <typename Draw>
QImage oversampled(QSize size, int factor, Draw draw) {
    QImage big(size * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(factor, factor);
    draw(painter);
    painter.end();
    return scaledSmoothly(big, size);
}

}  // namespace pelkora
