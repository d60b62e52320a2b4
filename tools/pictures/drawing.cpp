/*
 * Helpers for drawing with Qt: smooth curves through points, mirror-symmetric outlines, colour
 * mixing, soft elliptical glows and image resampling. symmetric builds on scaledX and smoothPath,
 * shade builds on mix, and blurred builds on scaledSmoothly.
 */
#include "drawing.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pelkora {

// Each segment from p1 to p2 becomes a cubic Bezier whose control points are p1 + (p2 - p0) / 6
// and p2 - (p3 - p1) / 6. An empty list gives an empty path, and one or two points give straight
// lines.
QPainterPath smoothPath(const std::vector<QPointF>& pts, bool closed) {
    QPainterPath path;
    const int n = static_cast<int>(pts.size());
    if (n == 0) return path;
    path.moveTo(pts[0]);
    if (n < 3) {
        for (int i = 1; i < n; ++i) path.lineTo(pts[static_cast<std::size_t>(i)]);
        if (closed) path.closeSubpath();
        return path;
    }
    // A closed curve wraps its neighbours, so for four points i = -1 reads pts[3]. An open curve
    // repeats its end points instead, so the first and last segments have no neighbour outside the
    // list.
    auto at = [&](int i) {
        if (closed) return pts[static_cast<std::size_t>((i % n + n) % n)];
        return pts[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    // A closed curve needs the extra segment from the last point back to the first: four points
    // give 4 segments closed and 3 open.
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed) path.closeSubpath();
    return path;
}

QPainterPath smoothPath(std::initializer_list<QPointF> points, bool closed) {
    return smoothPath(std::vector<QPointF>(points), closed);
}

QPainterPath mirrored(const QPainterPath& path) {
    QTransform flip;
    flip.scale(-1, 1);
    return flip.map(path);
}

std::vector<QPointF> scaledX(std::vector<QPointF> points, double factor) {
    for (QPointF& p : points) p.setX(p.x() * factor);
    return points;
}

// The right half runs top to bottom and the mirrored half is appended in reverse, so the outline
// comes back up the left. For example, (0,-10), (5,0), (0,10) becomes (0,-10), (5,0), (0,10),
// (-5,0).
QPainterPath symmetric(const std::vector<QPointF>& rightHalf) {
    std::vector<QPointF> all = rightHalf;
    const std::vector<QPointF> left = scaledX(rightHalf, -1);
    // Points on the axis are already in the right half.
    for (auto it = left.rbegin(); it != left.rend(); ++it)
        if (std::abs(it->x()) > 0.01) all.push_back(*it);
    return smoothPath(all, true);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Adding 0.5 rounds each channel to the nearest integer rather than truncating it.
    auto channel = [t](double x, double y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QColor withAlpha(const QColor& colour, int alpha) {
    QColor out = colour;
    out.setAlpha(std::clamp(alpha, 0, 255));
    return out;
}

// The target keeps the input alpha, so only the colour channels move. An amount of 0.5 goes
// halfway to white, and -0.5 goes halfway to black.
QColor shade(const QColor& colour, double amount) {
    return amount >= 0 ? mix(colour, QColor(255, 255, 255, colour.alpha()), amount)
                       : mix(colour, QColor(0, 0, 0, colour.alpha()), -amount);
}

void fillGlow(QPainter& painter, QPointF centre, double radiusX, double radiusY, const QColor& colour) {
    painter.save();
    painter.translate(centre);
    // A circle of radius radiusX is squashed vertically into the ellipse. With radiusX 10 and
    // radiusY 5, y is scaled by 0.5.
    painter.scale(1.0, radiusY / radiusX);
    QRadialGradient glow(QPointF(0, 0), radiusX);
    glow.setColorAt(0, colour);
    glow.setColorAt(0.5, withAlpha(colour, colour.alpha() / 2));
    glow.setColorAt(1, withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), radiusX, radiusX);
    // Restoring undoes the translate, scale, pen and brush for the caller.
    painter.restore();
}

void fillGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    fillGlow(painter, centre, radius, radius, colour);
}

QImage scaledSmoothly(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage blurred(const QImage& image, int softness) {
    // With softness 10, a 200x100 image goes down to 20x10 and back up. The max keeps at least one
    // pixel on each side.
    const QSize small(std::max(1, image.width() / softness), std::max(1, image.height() / softness));
    return scaledSmoothly(scaledSmoothly(image, small), image.size());
}

}  // namespace pelkora
