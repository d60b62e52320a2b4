#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>
#include <vector>

namespace pelkora {

// A smooth curve through every point (Catmull-Rom turned into cubic Bezier segments).
QPainterPath smoothPath(const std::vector<QPointF>& points, bool closed);
QPainterPath smoothPath(std::initializer_list<QPointF> points, bool closed);

// The same shape mirrored about the vertical axis x = 0.
QPainterPath mirrored(const QPainterPath& path);
std::vector<QPointF> mirroredPoints(const std::vector<QPointF>& points);

// Mixes two colours; t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(const QColor& colour, int alpha);
// Lighter for amount > 0, darker below, keeping the hue.
QColor shade(const QColor& colour, double amount);

// A soft round glow: the colour fading to nothing at the radius.
void fillGlow(class QPainter& painter, QPointF centre, double radius, const QColor& colour);
void fillGlow(class QPainter& painter, QPointF centre, double radiusX, double radiusY, const QColor& colour);

// A shrunk copy blown up again: a cheap, wide blur.
class QImage blurred(const class QImage& image, int softness);

}  // namespace pelkora
