/*
 * Draws the program's icons (window, cancel, continue and pointer) at a pixel size the caller
 * picks. Each painter works on a 32-unit grid, which drawIcon scales to that size before handing
 * the drawing to oversampled with a factor of 8. The window icon also draws the first woman
 * through paintFigure, scaled down inside an oval. At 16 pixels or less, the cancel and pointer
 * icons use thicker lines and leave out details.
 */
#include "art.h"
#include "drawing.h"
#include "figure.h"
#include "women.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace pelkora {
namespace {

constexpr int kOversample = 8;

// Every icon is drawn on a grid of 32 units, whatever its size in pixels.
template <typename Draw>
QImage drawIcon(int size, Draw draw) {
    return oversampled(QSize(size, size), kOversample, [size, &draw](QPainter& p) {
        // Maps the 32-unit grid onto the pixel size, for example 0.5 for a 16-pixel icon, so every
        // shape can use fixed coordinates.
        p.scale(size / 32.0, size / 32.0);
        draw(p);
    });
}

QPainterPath octagon(QPointF centre, double radius) {
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
        // Corners start at 22.5° and step 45°, so the octagon has flat sides at the top, bottom,
        // left and right.
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        const QPointF corner = centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        i == 0 ? path.moveTo(corner) : path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage paintWindowIcon(int size) {
    return drawIcon(size, [](QPainter& p) {
        // A rose tile with a golden oval frame round a portrait.
        QLinearGradient tile(0, 0, 32, 32);
        tile.setColorAt(0, QColor(0xE0, 0x5A, 0x8A));
        tile.setColorAt(1, QColor(0x7A, 0x2A, 0x7A));
        p.setPen(QPen(QColor(0x4A, 0x18, 0x48), 0.8));
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(0.6, 0.6, 30.8, 30.8), 6, 6);
        // The oval is 20 by 25 units, centred at (16, 15).
        const QRectF oval(6, 2.5, 20, 25);
        QPainterPath inside;
        inside.addEllipse(oval);
        QLinearGradient backdrop(0, 2, 0, 28);
        backdrop.setColorAt(0, QColor(0xFF, 0xF4, 0xE0));
        backdrop.setColorAt(1, QColor(0xF8, 0xC8, 0xA8));
        p.setPen(Qt::NoPen);
        p.setBrush(backdrop);
        p.drawPath(inside);
        p.save();
        p.setClipPath(inside);
        // The head centre, figure point (0, 0), lands at (16, 13). At scale 0.105, a face about 96
        // wide becomes about 10 units, and the clip to the oval cuts the body off at the frame.
        p.translate(16, 13);
        p.scale(0.105, 0.105);
        paintFigure(p, kWomen[0]);
        p.restore();
        QLinearGradient gold(0, 2, 0, 28);
        gold.setColorAt(0, QColor(0xFF, 0xE8, 0x90));
        gold.setColorAt(0.5, QColor(0xD8, 0xA0, 0x30));
        gold.setColorAt(1, QColor(0xA0, 0x68, 0x18));
        p.setBrush(Qt::NoBrush);
        // The frame is stroked after the portrait, so it covers the edge where the clip cut the
        // figure.
        p.setPen(QPen(QBrush(gold), 2.0));
        p.drawEllipse(oval);
        // A letter tile in the corner: the word game.
        p.save();
        // The tile's centre is at (24, 24), and it is tilted by -8° before its square and letter
        // are drawn.
        p.translate(24, 24);
        p.rotate(-8);
        QLinearGradient ivory(-6, -6, 6, 6);
        ivory.setColorAt(0, QColor(0xFF, 0xFA, 0xEC));
        ivory.setColorAt(1, QColor(0xE8, 0xD4, 0xA8));
        p.setPen(QPen(QColor(0x6A, 0x4A, 0x20), 0.7));
        p.setBrush(ivory);
        p.drawRoundedRect(QRectF(-6.5, -6.5, 13, 13), 2, 2);
        QFont font("DejaVu Sans");
        font.setBold(true);
        // The pixel size is in grid units and scales with the rest of the icon.
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(QColor(0x8A, 0x20, 0x40));
        p.drawText(QRectF(-6.5, -7, 13, 13.5), Qt::AlignCenter, QStringLiteral("П"));
        p.restore();
    });
}

QImage paintCancelIcon(int size) {
    return drawIcon(size, [size](QPainter& p) {
        const QPainterPath sign = octagon({16, 16}, 15.2);
        QRadialGradient red(QPointF(12, 10), 20);
        red.setColorAt(0, QColor(0xF0, 0x50, 0x40));
        red.setColorAt(1, QColor(0xB0, 0x10, 0x10));
        p.setPen(QPen(QColor(0x60, 0x00, 0x00), 1.0));
        p.setBrush(red);
        p.drawPath(sign);
        // At 16 pixels or less, the inner rim is dropped and the cross is 5 wide with square caps,
        // running from 10 instead of 10.5.
        const bool small = size <= 16;
        if (!small) {  // the inner rim only blurs the small one
            p.setPen(QPen(Qt::white, 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(octagon({16, 16}, 12.8));
        }
        p.setPen(QPen(Qt::white, small ? 5.0 : 4.0, Qt::SolidLine, small ? Qt::SquareCap : Qt::RoundCap));
        // The cross is symmetric about the centre: from 10.5 to 21.5 at larger sizes and from 10
        // to 22 at small ones.
        const double from = small ? 10.0 : 10.5, to = 32 - from;
        p.drawLine(QPointF(from, from), QPointF(to, to));
        p.drawLine(QPointF(to, from), QPointF(from, to));
    });
}

QImage paintContinueIcon(int size) {
    return drawIcon(size, [](QPainter& p) {
        QRadialGradient green(QPointF(12, 10), 20);
        green.setColorAt(0, QColor(0x60, 0xD0, 0x50));
        green.setColorAt(1, QColor(0x10, 0x80, 0x20));
        p.setPen(QPen(QColor(0x00, 0x40, 0x08), 1.0));
        p.setBrush(green);
        p.drawEllipse(QPointF(16, 16), 15.2, 15.2);
        // An arrow pointing on.
        QPainterPath arrow;
        // The shaft is 6 units tall, from x = 7 to 16. The head runs from y = 7.5 to 24.5, with
        // its tip at x = 25.5.
        arrow.moveTo(7, 13);
        arrow.lineTo(16, 13);
        arrow.lineTo(16, 7.5);
        arrow.lineTo(25.5, 16);
        arrow.lineTo(16, 24.5);
        arrow.lineTo(16, 19);
        arrow.lineTo(7, 19);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(0x0A, 0x50, 0x10), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
    });
}

QImage paintPointerIcon(int size) {
    return drawIcon(size, [size](QPainter& p) {
        // A hand pointing up and to the left: its fingertip is the spot that clicks.
        QPainterPath hand;
        hand.moveTo(8.5, 3.0);
        // The outline starts at the raised finger's tip, near (10.5, 1.35), then runs over three
        // knuckle bumps, down past the wrist and round the thumb.
        hand.cubicTo(8.5, 0.8, 12.5, 0.8, 12.5, 3.0);
        hand.lineTo(12.5, 12.5);
        hand.cubicTo(12.5, 10.5, 16.2, 10.5, 16.2, 12.5);
        hand.cubicTo(16.2, 10.7, 19.8, 10.7, 19.8, 13.0);
        hand.cubicTo(19.8, 11.4, 23.5, 11.4, 23.5, 14.0);
        hand.lineTo(23.5, 21.0);
        hand.cubicTo(23.5, 24.0, 21.5, 26.0, 20.5, 27.0);
        hand.lineTo(11.0, 27.0);
        hand.cubicTo(9.0, 24.5, 7.0, 22.0, 4.5, 19.0);
        hand.cubicTo(3.2, 17.2, 5.2, 15.0, 7.2, 16.5);
        hand.lineTo(8.5, 17.8);
        hand.closeSubpath();
        // Small icons take a 1.6 outline and skip the finger lines below.
        p.setPen(QPen(Qt::black, size <= 16 ? 1.6 : 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(hand);
        p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
        if (size > 16) {
            // Each line runs down from a join between two knuckles to y = 17.
            p.drawLine(QPointF(12.5, 12.5), QPointF(12.5, 17));
            p.drawLine(QPointF(16.2, 12.5), QPointF(16.2, 17));
            p.drawLine(QPointF(19.8, 13.0), QPointF(19.8, 17));
        }
        // The cuff.
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(QColor(0x30, 0x60, 0xC0));
        p.drawRect(QRectF(10.5, 27.0, 10.5, 4.0));
        if (size > 16) {
            // A small turning arrow: back to the game.
            p.setPen(QPen(QColor(0x10, 0x80, 0x20), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Qt arc angles are in sixteenths of a degree, with positive meaning anticlockwise.
            // The negative span draws 250° clockwise from 200°.
            p.drawArc(QRectF(20, 2, 10, 9), 200 * 16, -250 * 16);
            QPainterPath head;
            // The triangle sits by the arc's starting end, on its left.
            head.moveTo(19.0, 3.8);
            head.lineTo(21.6, 9.0);
            head.lineTo(24.6, 5.0);
            head.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x10, 0x80, 0x20));
            p.drawPath(head);
        }
    });
}

}  // namespace pelkora
