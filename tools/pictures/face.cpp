/*
 * Paints a stylised face from a Woman's parameters. FaceGeometry::of computes sizes and the
 * outline, and paintFace then draws, in order, the ears, the skin, the shading clipped to the
 * face, and then the brows, eyes, nose and mouth, each painted over what came before. Coordinates
 * have the face centred on x = 0 with y growing downward: the top is at -82, the eyes at 9, the
 * mouth at 48 and the chin at 69. The eye and brow painters take a side of -1 or 1 and mirror
 * their shapes by multiplying x offsets by it.
 */
#include "drawing.h"
#include "figure_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pelkora {

QColor skinColour(const Woman& woman) { return QColor::fromRgb(woman.skin); }
QColor hairColour(const Woman& woman) { return QColor::fromRgb(woman.hairColour); }
// Outlines are the fill darkened by 45% at a fixed alpha of 200.
QColor outlineFor(const QColor& fill) { return withAlpha(shade(fill, -0.45), 200); }

// Sizes scale with the woman's factors. For example, faceWidth 1 gives a half width of 47 and eyes
// 19.5 either side of the centre, and chin 0 gives a chin half width of 7 while chin 1 gives 16.
FaceGeometry FaceGeometry::of(const Woman& w) {
    FaceGeometry g;
    g.faceHalfWidth = 47.0 * w.faceWidth;
    g.jawHalfWidth = 37.0 * w.jaw;
    g.chinY = 69.0;
    g.chinHalfWidth = 7.0 + 9.0 * w.chin;
    g.eyeY = 9.0;
    g.eyeX = 19.5 * w.faceWidth;
    g.eyeHalfWidth = 10.5 * w.eyeSize;
    g.eyeHalfHeight = 6.3 * w.eyeSize;
    g.mouthY = 48.0;

    const double fw = g.faceHalfWidth, jw = g.jawHalfWidth, cw = g.chinHalfWidth, cy = g.chinY;
    QPainterPath half;
    // The right half runs from the chin at (0, 69) through the jaw at y 42 and the widest point at
    // y 0 to the crown at (0, -82).
    half.moveTo(0, cy);
    half.cubicTo(cw + 6, cy, jw - 4, cy - 10, jw, 42);
    half.cubicTo(jw + 5, 30, fw, 16, fw, 0);
    half.cubicTo(fw, -46, fw * 0.62, -82, 0, -82);
    // Reversing the mirror makes it run from the crown down to the chin, so it continues where the
    // right half ends. connectPath joins the two at (0, -82), and closeSubpath returns to the
    // chin.
    QPainterPath other = mirrored(half).toReversed();
    QPainterPath face = half;
    face.connectPath(other);
    face.closeSubpath();
    g.face = face;
    return g;
}

namespace {

// The ear is drawn in local coordinates centred at (x, 16). For the left ear the scale flips it so
// the same points face the other way.
void paintEar(QPainter& p, const QColor& skin, double x, bool left) {
    p.save();
    p.translate(x, 16);
    if (left) p.scale(-1, 1);
    QPainterPath ear = smoothPath({{-4, -16}, {5, -17}, {10, -6}, {8, 8}, {2, 16}, {-4, 14}}, true);
    QLinearGradient g(0, -16, 10, 16);
    g.setColorAt(0, shade(skin, -0.04));
    g.setColorAt(1, shade(skin, -0.16));
    p.setBrush(g);
    p.setPen(QPen(outlineFor(skin), 1.0));
    p.drawPath(ear);
    p.setPen(QPen(withAlpha(shade(skin, -0.35), 120), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // An open stroke inside the ear suggests the inner fold.
    p.drawPath(smoothPath({{0, -10}, {5, -9}, {6, 0}, {3, 8}}, false));
    p.restore();
}

// For side 1 the eye is at +eyeX, and side * hw places the inner corner towards x = 0. With eyeX
// 19.5 and hw 10.5, the inner corner is at 9 and the outer corner at 30.
void paintEye(QPainter& p, const Woman& w, const FaceGeometry& g, double side) {
    const double ex = side * g.eyeX, ey = g.eyeY;
    const double hw = g.eyeHalfWidth, hh = g.eyeHalfHeight;
    const double lift = w.eyeTilt * hw;   // outer corner up
    // With smile 1, squint is 0.9 and the lower lid's control factor drops from 0.95 to 0.77.
    const double squint = 0.9 * w.smile;  // smiling cheeks push the lower lid up
    const QColor skin = skinColour(w);

    // Inner corner towards the nose, outer corner away from it.
    const QPointF inner(ex - side * hw, ey + 0.6);
    const QPointF outer(ex + side * hw, ey - lift);
    QPainterPath eye;
    eye.moveTo(inner);
    eye.cubicTo(QPointF(ex - side * hw * 0.55, ey - hh * 1.45),
                QPointF(ex + side * hw * 0.55, ey - hh * 1.45 - lift * 0.6), outer);
    eye.cubicTo(QPointF(ex + side * hw * 0.5, ey + hh * (0.95 - 0.2 * squint)),
                QPointF(ex - side * hw * 0.5, ey + hh * (0.95 - 0.2 * squint)), inner);
    eye.closeSubpath();

    // Socket shadow and lid crease.
    fillGlow(p, QPointF(ex, ey - hh * 0.7), hw * 1.45, hh * 1.6, withAlpha(shade(skin, -0.25), 70));
    p.setPen(QPen(withAlpha(shade(skin, -0.4), 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath crease;
    crease.moveTo(ex - side * hw * 0.7, ey - hh * 1.35);
    crease.cubicTo(QPointF(ex - side * hw * 0.2, ey - hh * 2.25),
                   QPointF(ex + side * hw * 0.5, ey - hh * 2.15 - lift * 0.5),
                   QPointF(ex + side * hw * 0.95, ey - hh * 1.15 - lift));
    p.drawPath(crease);

    // White, iris and pupil, kept inside the lids.
    p.save();
    // IntersectClip keeps any clip the caller already set, and the restore below removes the eye
    // clip again.
    p.setClipPath(eye, Qt::IntersectClip);
    QLinearGradient white(0, ey - hh, 0, ey + hh);
    white.setColorAt(0, QColor(0xE4, 0xDD, 0xD8));
    white.setColorAt(0.45, QColor(0xFB, 0xF8, 0xF5));
    white.setColorAt(1, QColor(0xF2, 0xEE, 0xEA));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(eye);
    const QColor iris = QColor::fromRgb(w.eyes);
    // The iris radius is larger than the eye's half height, so the lids crop its top and bottom.
    const double r = hh * 1.12;
    const QPointF c(ex + side * hw * 0.04, ey - hh * 0.05);
    QRadialGradient irisFill(c, r);
    irisFill.setColorAt(0, shade(iris, 0.25));
    irisFill.setColorAt(0.55, iris);
    irisFill.setColorAt(0.85, shade(iris, -0.25));
    irisFill.setColorAt(1, shade(iris, -0.55));
    p.setBrush(irisFill);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x14, 0x10, 0x12));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    // The upper lid's shadow across the top of the eye.
    QLinearGradient lidShadow(0, ey - hh * 1.3, 0, ey);
    lidShadow.setColorAt(0, QColor(40, 20, 20, 110));
    lidShadow.setColorAt(1, QColor(40, 20, 20, 0));
    p.setBrush(lidShadow);
    p.drawPath(eye);
    // The highlights come after the lid shadow so the shadow does not dim them.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.38), r * 0.24, r * 0.24);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(c + QPointF(r * 0.38, r * 0.34), r * 0.11, r * 0.11);
    p.restore();

    // Upper lid line with lashes, thicker towards the outer corner.
    const QColor lash(0x2A, 0x1C, 0x1A);
    // The lid repeats the eye's upper curve, flicks out past the outer corner to 1.32 * hw, and
    // returns just under the first curve. Filled and closed, this gives a band that widens towards
    // the outer corner.
    QPainterPath lid;
    lid.moveTo(inner);
    lid.cubicTo(QPointF(ex - side * hw * 0.55, ey - hh * 1.45),
                QPointF(ex + side * hw * 0.55, ey - hh * 1.45 - lift * 0.6), outer);
    lid.cubicTo(QPointF(ex + side * hw * 1.1, ey - lift - hh * 0.2),
                QPointF(ex + side * hw * 1.25, ey - lift - hh * 0.45),
                QPointF(ex + side * hw * 1.32, ey - lift - hh * 0.75));
    lid.cubicTo(QPointF(ex + side * hw * 1.1, ey - lift - hh * 0.25),
                QPointF(ex + side * hw * 0.5, ey - hh * 1.05 - lift * 0.6),
                QPointF(ex - side * hw * 0.3, ey - hh * 0.95));
    lid.closeSubpath();
    p.setPen(QPen(lash, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(lash);
    p.drawPath(lid);
    // Lower lid, a soft line.
    p.setPen(QPen(withAlpha(shade(skin, -0.45), 110), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath lower;
    lower.moveTo(ex - side * hw * 0.55, ey + hh * (0.78 - 0.2 * squint));
    // The lower lid stops 1 unit short of the outer corner and 0.8 below it, so it does not meet
    // the lash line.
    lower.quadTo(QPointF(ex + side * hw * 0.2, ey + hh * (1.2 - 0.25 * squint)), outer + QPointF(-side * 1.0, 0.8));
    p.drawPath(lower);
}

void paintBrow(QPainter& p, const Woman& w, const FaceGeometry& g, double side) {
    QColor hair = hairColour(w);
    // Light hair, with lightness above 150, is pulled 55% towards a brown so the brow stays
    // visible; darker hair is only darkened slightly.
    const QColor brow = hair.lightness() > 150 ? mix(hair, QColor(0x7A, 0x5A, 0x40), 0.55) : shade(hair, -0.15);
    // With eyeSize 1, eyeHalfHeight is 6.3, so the brow line sits at y = 9 - 18.27 = -9.27.
    const double ex = side * g.eyeX, y = g.eyeY - g.eyeHalfHeight * 2.9;
    const double hw = g.eyeHalfWidth;
    const double arch = 3.5 + 5 * w.eyeTilt;
    QPainterPath b;
    // The brow is a closed shape that goes from the inner end over the arch to the outer tip and
    // back underneath. The inner end spans y + 3.2 to y + 6.2, which makes it the thickest part.
    b.moveTo(ex - side * hw * 1.05, y + 3.2);
    b.cubicTo(QPointF(ex - side * hw * 0.5, y - 1.5), QPointF(ex + side * hw * 0.3, y - arch),
              QPointF(ex + side * hw * 0.75, y - arch + 0.6));
    b.cubicTo(QPointF(ex + side * hw * 1.0, y - arch + 0.8), QPointF(ex + side * hw * 1.2, y - 0.5),
              QPointF(ex + side * hw * 1.35, y + 2.2));
    b.cubicTo(QPointF(ex + side * hw * 1.1, y - arch + 3.4), QPointF(ex + side * hw * 0.4, y - arch + 3.6),
              QPointF(ex - side * hw * 1.05, y + 6.2));
    b.closeSubpath();
    QLinearGradient fill(ex - side * hw, y, ex + side * hw, y);
    fill.setColorAt(0, withAlpha(brow, 150));
    fill.setColorAt(0.4, withAlpha(brow, 240));
    fill.setColorAt(1, withAlpha(brow, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(b);
}

// The nose uses fixed coordinates and does not depend on FaceGeometry.
void paintNose(QPainter& p, const Woman& w) {
    const QColor skin = skinColour(w);
    const QColor line = withAlpha(shade(skin, -0.42), 150);
    // Shadow along the right side of the bridge (the light comes from the upper left).
    QPainterPath bridge;
    bridge.moveTo(5, 12);
    bridge.cubicTo(QPointF(6.5, 19), QPointF(8, 25), QPointF(8.5, 31));
    p.setPen(QPen(withAlpha(shade(skin, -0.25), 70), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bridge);
    fillGlow(p, QPointF(0, 35), 11, 5, withAlpha(shade(skin, -0.3), 80));
    p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tip;
    tip.moveTo(-7.5, 32);
    tip.cubicTo(QPointF(-6, 36.5), QPointF(-3, 35.5), QPointF(-1.5, 36.5));
    // The moveTo starts a second subpath, leaving a gap between x -1.5 and 1.5 so the two nostril
    // curves stay separate.
    tip.moveTo(1.5, 36.5);
    tip.cubicTo(QPointF(3, 35.5), QPointF(6, 36.5), QPointF(7.5, 32));
    p.drawPath(tip);
    fillGlow(p, QPointF(-1.5, 29), 4.5, withAlpha(shade(skin, 0.5), 150));
}

void paintMouth(QPainter& p, const Woman& w, const FaceGeometry& g) {
    const QColor lip = QColor::fromRgb(w.lips);
    const double y = g.mouthY, half = 11.5 + 3.0 * w.smile;
    const double lift = 3.6 * w.smile;
    // A broad smile parts the lips and shows the teeth.
    const double open = std::clamp((w.smile - 0.6) / 0.4, 0.0, 1.0) * 4.5;
    const QPointF left(-half, y - lift), right(half, y - lift);
    // The upper lip's lower edge, the gap and the lower lip's upper edge all follow the seam curve
    // through seamY and seamY + open * 1.4. The three shapes therefore meet with no space between
    // them.
    const double seamY = y + 0.8 - lift * 0.2;

    QPainterPath upper;
    upper.moveTo(left);
    upper.cubicTo(QPointF(-half * 0.6, y - 3.5 - lift * 0.4), QPointF(-4.5, y - 5.8), QPointF(-2.4, y - 5.0));
    // The quadTo dips to y - 3.6 between the two peaks at x ±2.4.
    upper.quadTo(QPointF(0, y - 3.6), QPointF(2.4, y - 5.0));
    upper.cubicTo(QPointF(4.5, y - 5.8), QPointF(half * 0.6, y - 3.5 - lift * 0.4), right);
    upper.cubicTo(QPointF(half * 0.5, seamY), QPointF(-half * 0.5, seamY), left);
    upper.closeSubpath();

    QPainterPath gap;
    gap.moveTo(left);
    gap.cubicTo(QPointF(-half * 0.5, seamY), QPointF(half * 0.5, seamY), right);
    gap.cubicTo(QPointF(half * 0.5, seamY + open * 1.4), QPointF(-half * 0.5, seamY + open * 1.4), left);
    gap.closeSubpath();

    QPainterPath lower;
    lower.moveTo(left);
    lower.cubicTo(QPointF(-half * 0.5, seamY + open * 1.4), QPointF(half * 0.5, seamY + open * 1.4), right);
    lower.cubicTo(QPointF(half * 0.6, y + 7.5 + open), QPointF(-half * 0.6, y + 7.5 + open), left);
    lower.closeSubpath();

    // Shadow under the lower lip.
    fillGlow(p, QPointF(0, y + 11 + open), 9, 3.5, withAlpha(shade(skinColour(w), -0.3), 70));
    p.setPen(Qt::NoPen);
    // When open is 0, the gap has no height, so the teeth are skipped.
    if (open > 0) {
        QLinearGradient teeth(0, seamY, 0, seamY + open * 1.2);
        teeth.setColorAt(0, QColor(0xE8, 0xE2, 0xDE));
        teeth.setColorAt(0.6, QColor(0xFA, 0xF8, 0xF5));
        teeth.setColorAt(1, QColor(0xC8, 0xB8, 0xB4));
        p.setBrush(teeth);
        p.drawPath(gap);
    }
    QLinearGradient up(0, y - 6, 0, y + 1);
    up.setColorAt(0, shade(lip, -0.05));
    up.setColorAt(1, shade(lip, -0.25));
    p.setBrush(up);
    p.drawPath(upper);
    QLinearGradient down(0, y, 0, y + 8 + open);
    down.setColorAt(0, shade(lip, -0.05));
    down.setColorAt(0.5, shade(lip, 0.08));
    down.setColorAt(1, shade(lip, -0.12));
    p.setBrush(down);
    p.drawPath(lower);
    fillGlow(p, QPointF(-1.5, y + 3.8 + open), 5, 1.8, QColor(255, 255, 255, 110));
    // The line between the lips, darker at the corners.
    p.setPen(QPen(withAlpha(shade(lip, -0.55), 220), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath seam;
    seam.moveTo(left + QPointF(-0.8, -0.4));
    seam.cubicTo(QPointF(-half * 0.5, seamY + 0.2), QPointF(half * 0.5, seamY + 0.2), right + QPointF(0.8, -0.4));
    p.drawPath(seam);
    // Dimples at the corners of a smile.
    if (w.smile > 0.5) {
        p.setPen(QPen(withAlpha(shade(skinColour(w), -0.35), 90), 1.0, Qt::SolidLine, Qt::RoundCap));
        // Arc angles are in sixteenths of a degree. The left arc spans 100 to 220 degrees and the
        // right arc spans -40 to 80 degrees, which is its mirror.
        p.drawArc(QRectF(-half - 4, y - lift - 4, 5, 8), 100 * 16, 120 * 16);
        p.drawArc(QRectF(half - 1, y - lift - 4, 5, 8), -40 * 16, 120 * 16);
    }
}

}  // namespace

void paintFace(QPainter& p, const Woman& w, const FaceGeometry& g, bool earsVisible) {
    const QColor skin = skinColour(w);
    if (earsVisible) {
        // The ears go first so the face covers their inner edge, and each sits 1.5 inside the
        // outline.
        paintEar(p, skin, -g.faceHalfWidth + 1.5, true);
        paintEar(p, skin, g.faceHalfWidth - 1.5, false);
    }
    // Skin lit from the upper left.
    QRadialGradient fill(QPointF(-12, -8), 110, QPointF(-16, -14));
    fill.setColorAt(0, shade(skin, 0.10));
    fill.setColorAt(0.45, skin);
    fill.setColorAt(0.85, shade(skin, -0.10));
    fill.setColorAt(1, shade(skin, -0.20));
    p.setPen(QPen(outlineFor(skin), 1.1));
    p.setBrush(fill);
    p.drawPath(g.face);

    p.save();
    // Clipping keeps the shading glows inside the face outline, and the restore lifts the clip
    // before the features are drawn.
    p.setClipPath(g.face, Qt::IntersectClip);
    // The far (right) side of the face in soft shade, cheek colour, chin light.
    fillGlow(p, QPointF(g.faceHalfWidth + 6, 25), 26, 55, withAlpha(shade(skin, -0.3), 70));
    const QColor blush = mix(QColor::fromRgb(w.lips), QColor(0xF0, 0x80, 0x80), 0.5);
    // The blush alpha rises from 60 with no smile to 90 at smile 1, and the cheeks move up by 2
    // units as the smile grows.
    fillGlow(p, QPointF(-g.eyeX - 6, 30 - 2 * w.smile), 15, 11, withAlpha(blush, 60 + static_cast<int>(30 * w.smile)));
    fillGlow(p, QPointF(g.eyeX + 6, 30 - 2 * w.smile), 15, 11, withAlpha(blush, 60 + static_cast<int>(30 * w.smile)));
    fillGlow(p, QPointF(-4, 61), 10, 6, withAlpha(shade(skin, 0.35), 90));
    fillGlow(p, QPointF(-10, -40), 28, 20, withAlpha(shade(skin, 0.3), 80));
    p.restore();

    paintBrow(p, w, g, -1);
    paintBrow(p, w, g, 1);
    paintEye(p, w, g, -1);
    paintEye(p, w, g, 1);
    paintNose(p, w);
    paintMouth(p, w, g);
}

}  // namespace pelkora
