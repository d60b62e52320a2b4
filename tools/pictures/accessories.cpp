/*
 * Draws the accessory a Woman wears, and her earrings, in the same coordinates as the FaceGeometry
 * it is given. paintAccessory bundles the woman, face, hair layers, accessory colour and parting
 * side into a Context, then calls the kAccessories entry at index w.accessory. Earrings are drawn
 * afterwards and only when the hair leaves the ears visible. The drawing functions that translate,
 * rotate or clip the painter save and restore it around that work. Pen and brush are left as each
 * function last set them.
 */
#include "drawing.h"
#include "figure_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace pelkora {
namespace {

// Holds references, so a Context must not outlive the Woman, geometry and hair it was built from.
struct Context {
    const Woman& woman;
    const FaceGeometry& face;
    const HairLayers& hair;
    QColor colour;
    // Multiplied into x offsets and rotation angles, so one drawing serves either side of the
    // head.
    double side;  // the side of her parting
};

// Fills the first slot of kAccessories, so paintAccessory can call through the table without a
// special case.
void nothing(QPainter&, const Context&) {}

// Lens size follows the eye size from FaceGeometry, e.g. eyeHalfWidth 10 gives lenses 27 wide. The
// loop draws each side mirrored about x = 0: a faint white tint, the rim, a short glint line and
// the arm out to just past the face edge.
void glasses(QPainter& p, const Context& c) {
    const FaceGeometry& g = c.face;
    const double w = g.eyeHalfWidth * 2.7, h = g.eyeHalfHeight * 3.7;
    p.setBrush(Qt::NoBrush);
    for (double s : {-1.0, 1.0}) {
        // Each lens is centred on its eye in x, with 52% of its height above eyeY.
        const QRectF lens(s * g.eyeX - w / 2, g.eyeY - h * 0.52, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawRoundedRect(lens, 7, 7);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.colour, 2.6));
        p.drawRoundedRect(lens, 7, 7);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(lens.topLeft() + QPointF(4, 6), lens.topLeft() + QPointF(9, 3));
        p.setPen(QPen(c.colour, 2.2));
        p.drawLine(QPointF(s * (g.eyeX + w / 2), g.eyeY - h * 0.35),
                   QPointF(s * (g.faceHalfWidth + 1), g.eyeY - h * 0.45));
    }
    p.setPen(QPen(c.colour, 2.2));
    // The bridge spans the gap between the two inner lens edges, plus 1 on each side; Qt angles
    // are in sixteenths of a degree, so 20 to 160 degrees draws the upper part of the ellipse.
    p.drawArc(QRectF(-g.eyeX + w / 2 - 1, g.eyeY - h * 0.45, 2 * (g.eyeX - w / 2) + 2, 8), 20 * 16, 140 * 16);
}

// Moves the beret up 86 and 10 across, to the side away from the parting, and tilts it 9 degrees
// the same way; restore undoes both.
void beret(QPainter& p, const Context& c) {
    p.save();
    p.translate(-c.side * 10, -86);
    p.rotate(-c.side * 9);
    QRadialGradient fill(QPointF(-20, -14), 80);
    fill.setColorAt(0, shade(c.colour, 0.25));
    fill.setColorAt(1, shade(c.colour, -0.25));
    p.setPen(QPen(outlineFor(c.colour), 1.3));
    p.setBrush(fill);
    p.drawPath(smoothPath(
        {{-68, 8}, {-60, -18}, {-20, -34}, {30, -32}, {66, -14}, {70, 8}, {40, 18}, {0, 20}, {-40, 18}}, true));
    // The band and the stalk share this darker brush and keep the outline pen set above.
    p.setBrush(shade(c.colour, -0.15));
    p.drawRoundedRect(QRectF(-52, 8, 104, 12), 6, 6);
    p.drawRoundedRect(QRectF(-3, -42, 6, 10), 2, 2);
    p.restore();
}

// The clip limits the band to the front hair layer, and IntersectClip keeps any clip already set.
// The same arc is stroked wide and dark, then narrower in the band colour, leaving a dark edge on
// each side, then a thin highlight on an inset arc from 40 to 120 degrees.
void headband(QPainter& p, const Context& c) {
    p.save();
    p.setClipPath(c.hair.front, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(c.colour, -0.3), 10, Qt::SolidLine, Qt::FlatCap));
    const QRectF arc(-c.face.faceHalfWidth - 13, -92, 2 * c.face.faceHalfWidth + 26, 170);
    p.drawArc(arc, 10 * 16, 160 * 16);
    p.setPen(QPen(c.colour, 7.5, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, 10 * 16, 160 * 16);
    p.setPen(QPen(withAlpha(shade(c.colour, 0.5), 120), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc.adjusted(2, 2, -2, -2), 40 * 16, 80 * 16);
    p.restore();
}

// Five petals 72 degrees apart, turned 0.3 radians, each 9 from the centre with its own radial
// gradient. The centre sits at the face edge on the parting side.
void flower(QPainter& p, const Context& c) {
    const QPointF centre(c.side * (c.face.faceHalfWidth - 2), -50);
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5 + 0.3;
        QRadialGradient petal(centre + QPointF(9 * std::cos(a), 9 * std::sin(a)), 9);
        petal.setColorAt(0, c.colour);
        petal.setColorAt(1, shade(c.colour, -0.12));
        p.setPen(QPen(shade(c.colour, -0.35), 0.9));
        p.setBrush(petal);
        p.drawEllipse(centre + QPointF(9 * std::cos(a), 9 * std::sin(a)), 8.5, 8.5);
    }
    p.setBrush(QColor(0xF0, 0xB8, 0x30));
    p.setPen(QPen(QColor(0xB0, 0x78, 0x20), 0.8));
    p.drawEllipse(centre, 5, 5);
}

// The chain and gem use fixed coordinates below the chin, not the face geometry; the chain is an
// open curve, the gem a closed four-point shape.
void necklace(QPainter& p, const Context& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.colour, 1.4));
    p.drawPath(smoothPath({{-26, 104}, {-18, 120}, {0, 128}, {18, 120}, {26, 104}}, false));
    QRadialGradient gem(QPointF(-1.5, 131), 6);
    gem.setColorAt(0, shade(c.colour, 0.6));
    gem.setColorAt(1, shade(c.colour, -0.2));
    p.setPen(QPen(shade(c.colour, -0.4), 0.8));
    p.setBrush(gem);
    p.drawPath(smoothPath({{0, 127}, {5, 133}, {0, 140}, {-5, 133}}, true));
}

// The dome reaches 10 to 14 beyond faceHalfWidth so it sits outside the hair. Its ribs fan from 6
// apart at the top to 11 apart at y = -40 and are clipped to the dome. The brim band is drawn over
// the dome with vertical ribs 4.2 apart, and the pompom comes last so it lies on top.
void knitHat(QPainter& p, const Context& c) {
    const double fw = c.face.faceHalfWidth;
    QRadialGradient fill(QPointF(-20, -100), 90);
    fill.setColorAt(0, shade(c.colour, 0.1));
    fill.setColorAt(1, shade(c.colour, -0.2));
    p.setPen(QPen(outlineFor(c.colour), 1.3));
    p.setBrush(fill);
    const QPainterPath dome = smoothPath(
        {{-(fw + 14), -40}, {-(fw + 10), -80}, {-30, -118}, {0, -124}, {30, -118}, {fw + 10, -80}, {fw + 14, -40}},
        true);
    p.drawPath(dome);
    p.save();
    p.setClipPath(dome, Qt::IntersectClip);
    for (int i = -6; i <= 6; ++i) {
        p.setPen(QPen(withAlpha(shade(c.colour, -0.3), 90), 1.6));
        p.drawLine(QPointF(i * 6, -124), QPointF(i * 11, -40));
    }
    p.restore();
    const QColor brim = shade(c.colour, -0.06);
    p.setPen(QPen(outlineFor(brim), 1.3));
    p.setBrush(brim);
    const QPainterPath band =
        smoothPath({{-(fw + 16), -62}, {0, -70}, {fw + 16, -62}, {fw + 17, -36}, {0, -42}, {-(fw + 17), -36}}, true);
    p.drawPath(band);
    p.save();
    p.setClipPath(band, Qt::IntersectClip);
    for (int i = -16; i <= 16; ++i) {
        p.setPen(QPen(withAlpha(shade(brim, -0.35), 100), 1.4));
        p.drawLine(QPointF(i * 4.2, -72), QPointF(i * 4.2, -30));
    }
    p.restore();
    QRadialGradient pom(QPointF(-5, -135), 20);
    pom.setColorAt(0, shade(c.colour, 0.3));
    pom.setColorAt(1, shade(c.colour, -0.15));
    p.setPen(QPen(outlineFor(c.colour), 1.1));
    p.setBrush(pom);
    p.drawEllipse(QPointF(0, -128), 17, 15);
}

// The hanging tail is drawn before the wrap, so the wrap covers where the two meet; the loop adds
// six fringe strands below the tail's end.
void scarf(QPainter& p, const Context& c) {
    QLinearGradient fill(-50, 0, 50, 0);
    fill.setColorAt(0, shade(c.colour, -0.15));
    fill.setColorAt(0.4, shade(c.colour, 0.12));
    fill.setColorAt(1, shade(c.colour, -0.3));
    p.setPen(QPen(outlineFor(c.colour), 1.3));
    p.setBrush(fill);
    const QPainterPath tail = smoothPath({{6, 112}, {34, 118}, {40, 200}, {44, 262}, {12, 266}, {10, 190}}, true);
    p.drawPath(tail);
    const QPainterPath wrap = smoothPath(
        {{-44, 86}, {-20, 80}, {0, 82}, {20, 80}, {44, 86}, {48, 108}, {24, 126}, {0, 130}, {-24, 126}, {-48, 108}},
        true);
    p.drawPath(wrap);
    p.setPen(QPen(withAlpha(shade(c.colour, -0.4), 120), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smoothPath({{-40, 100}, {-10, 108}, {20, 106}, {42, 98}}, false));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(14 + i * 5.5, 264), QPointF(14 + i * 5.8, 276));
    p.setPen(QPen(withAlpha(QColor(255, 255, 255), 90), 3));
    p.drawLine(QPointF(9, 236), QPointF(42, 234));
}

// Sits near the face edge on the parting side, turned 30 degrees toward that side.
void hairClip(QPainter& p, const Context& c) {
    p.save();
    p.translate(c.side * (c.face.faceHalfWidth - 12), -56);
    p.rotate(c.side * 30);
    QLinearGradient fill(0, -4, 0, 4);
    fill.setColorAt(0, shade(c.colour, 0.4));
    fill.setColorAt(1, shade(c.colour, -0.25));
    p.setPen(QPen(shade(c.colour, -0.4), 0.9));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(-16, -4, 32, 8), 4, 4);
    p.restore();
}

using AccessoryFunction = void (*)(QPainter&, const Context&);
// Indexed by Accessory.
constexpr std::array<AccessoryFunction, kAccessoryCount> kAccessories = {nothing,  glasses, beret, headband, flower,
                                                                         necklace, knitHat, scarf, hairClip};
// A shorter initializer list would leave the trailing entries null, which this check on the last
// entry catches; a longer one does not compile.
static_assert(kAccessories.back() != nullptr, "a function for every accessory");

// For each side, a gold hoop hangs below a point just outside the face edge at y = 34, with a pale
// stud on that point.
void earrings(QPainter& p, const Context& c) {
    for (double s : {-1.0, 1.0}) {
        const QPointF at(s * (c.face.faceHalfWidth + 1.5), 34);
        p.setPen(QPen(QColor(0xE0, 0xB8, 0x50), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at + QPointF(0, 6), 4.5, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF0, 0xC0));
        p.drawEllipse(at, 1.8, 1.8);
    }
}

}  // namespace

void paintAccessory(QPainter& p, const Woman& w, const FaceGeometry& g, const HairLayers& h) {
    const Context context{w, g, h, QColor::fromRgb(w.accessoryColour), partSide(w)};
    // Casts the enum to its position in kAccessories; the earrings follow, so they lie over the
    // accessory.
    kAccessories[static_cast<std::size_t>(w.accessory)](p, context);
    if (w.earrings && h.earsVisible) earrings(p, context);
}

}  // namespace pelkora
