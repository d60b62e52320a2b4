/*
 * Draws the figure below the head: neck and chest, clothes, and arms with a pose. All shapes use
 * fixed coordinates with x = 0 down the middle and y growing downward, mirrored by a sign s = -1
 * or 1. paintClothes and paintArmsAndHands look up a drawing function by the enum value in a
 * constexpr table. Most outfits fill torsoOutline minus a neckline hole with fillCloth, add the
 * shadeTorso folds, then add collars, buttons or trims. Every function that clips or transforms
 * the painter saves and restores it.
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

// The torso runs past kBottom (to kBottom + 40), and the open front past that (to kBottom + 50),
// so subtracting the gap leaves no sliver of cloth at the bottom.
constexpr double kBottom = 640;

// Points with x ≥ 0 from the neck centre at y 96, down the shoulder and waist to below kBottom;
// symmetric turns them into the whole outline.
QPainterPath torsoOutline() {
    return symmetric({{0, 96},
                      {24, 100},
                      {44, 106},
                      {66, 113},
                      {88, 122},
                      {103, 136},
                      {109, 165},
                      {106, 235},
                      {98, 300},
                      {94, 345},
                      {99, 430},
                      {104, kBottom},
                      {104, kBottom + 40}});
}

// The hole's top at y 78 lies above the torso's top at 96, so subtracting it opens the neckline.
// scoopHole is wider (±34) and deeper (138 against 122).
QPainterPath crewHole() {
    return smoothPath({{-28, 90}, {-26, 110}, {-13, 120}, {0, 122}, {13, 120}, {26, 110}, {28, 90}, {0, 78}}, true);
}
QPainterPath scoopHole() {
    return smoothPath({{-34, 92}, {-31, 117}, {-17, 134}, {0, 138}, {17, 134}, {31, 117}, {34, 92}, {0, 80}}, true);
}

// From (-width, 88) it curves down to a point at (0, depth) and back up to (width, 88), closing
// over (0, 70) above the torso. The shirt uses depth 150 and width 22.
QPainterPath vHole(double depth, double width) {
    QPainterPath v;
    v.moveTo(-width, 88);
    v.cubicTo(QPointF(-width, 110), QPointF(-6, depth - 18), QPointF(0, depth));
    v.cubicTo(QPointF(6, depth - 18), QPointF(width, 110), QPointF(width, 88));
    v.lineTo(0, 70);
    v.closeSubpath();
    return v;
}

// The open front of a cardigan, jacket or coat: a V to `depth` and then a gap straight down.
QPainterPath openFront(double depth, double width, double gap) {
    QPainterPath v;
    v.moveTo(-width, 88);
    v.cubicTo(QPointF(-width + 4, 130), QPointF(-gap - 4, depth - 40), QPointF(-gap, depth));
    v.lineTo(-gap, kBottom + 50);
    v.lineTo(gap, kBottom + 50);
    v.lineTo(gap, depth);
    v.cubicTo(QPointF(gap + 4, depth - 40), QPointF(width - 4, 130), QPointF(width, 88));
    v.lineTo(0, 70);
    v.closeSubpath();
    return v;
}

// The horizontal gradient spans -120 to 120, wider than the torso's widest half-width of 109:
// darker at both sides, brightest left of centre.
void fillCloth(QPainter& p, const QPainterPath& path, const QColor& cloth) {
    QLinearGradient fill(-120, 0, 120, 0);
    fill.setColorAt(0, shade(cloth, -0.12));
    fill.setColorAt(0.35, shade(cloth, 0.08));
    fill.setColorAt(0.7, cloth);
    fill.setColorAt(1, shade(cloth, -0.25));
    p.setPen(QPen(outlineFor(cloth), 1.3));
    p.setBrush(fill);
    p.drawPath(path);
}

// Soft folds and the shadow the head and hair cast on the chest.
void shadeTorso(QPainter& p, const QPainterPath& torso, const QColor& cloth) {
    p.save();
    p.setClipPath(torso, Qt::IntersectClip);
    fillGlow(p, QPointF(0, 112), 70, 26, withAlpha(shade(cloth, -0.45), 90));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(shade(cloth, -0.3), 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smoothPath({{-70, 190}, {-62, 260}, {-66, 330}}, false));
    p.drawPath(smoothPath({{66, 200}, {58, 270}, {62, 340}}, false));
    p.setPen(QPen(withAlpha(shade(cloth, 0.35), 50), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smoothPath({{-40, 170}, {-36, 250}, {-42, 320}}, false));
    p.restore();
}

// Spaces count buttons evenly from `from` to `to`, both ends included. Example: 5 from 150 to 320
// gives 150, 192.5, 235, 277.5, 320. max(1, count - 1) avoids dividing by zero, so a single button
// sits at `from`.
void buttons(QPainter& p, double x, double from, double to, int count, const QColor& colour) {
    for (int i = 0; i < count; ++i) {
        const double y = from + (to - from) * i / std::max(1, count - 1);
        p.setPen(QPen(shade(colour, -0.4), 0.8));
        p.setBrush(colour);
        p.drawEllipse(QPointF(x, y), 3.2, 3.2);
    }
}

// Stroking along the hole's rim lays the band half on the cloth and half in the opening. Clipping
// to the whole outline, not the holed body, drops the part of the rim above the shoulders.
void neckBand(QPainter& p, const QPainterPath& hole, const QColor& cloth) {
    p.save();
    p.setClipPath(torsoOutline(), Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(cloth, -0.12), 7));
    p.drawPath(hole);
    p.setPen(QPen(withAlpha(shade(cloth, 0.25), 120), 1.2));
    p.drawPath(hole);
    p.restore();
}

void sweater(QPainter& p, const Woman& w) {
    const QColor c = QColor::fromRgb(w.clothes);
    const QPainterPath body = torsoOutline().subtracted(crewHole());
    fillCloth(p, body, c);
    shadeTorso(p, body, c);
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    // Nine wavy columns 26 apart, each 40 points 12 apart from y 125 down to 593, swinging 4
    // either side.
    for (int i = -4; i <= 4; ++i) {  // cable knit
        QPainterPath cable;
        for (int k = 0; k < 40; ++k) {
            const double y = 125 + k * 12;
            const QPointF q(i * 26 + 4 * std::sin(k * 1.6), y);
            // The first point starts the path; the rest join on as lines.
            k == 0 ? cable.moveTo(q) : cable.lineTo(q);
        }
        p.setPen(QPen(withAlpha(shade(c, -0.3), 45), 2.0));
        p.drawPath(cable);
    }
    p.restore();
    neckBand(p, crewHole(), c);
}

// Short sleeves for this outfit come from paintArm, not from here.
void tshirt(QPainter& p, const Woman& w) {
    const QColor c = QColor::fromRgb(w.clothes);
    const QPainterPath body = torsoOutline().subtracted(crewHole());
    fillCloth(p, body, c);
    shadeTorso(p, body, c);
    neckBand(p, crewHole(), c);
}

// No hole is cut: the collar covers the neck area from y 58 to 120, with fanned ribs clipped to it
// and a fold line at y 92.
void turtleneck(QPainter& p, const Woman& w) {
    const QColor c = QColor::fromRgb(w.clothes);
    const QPainterPath body = torsoOutline();
    fillCloth(p, body, c);
    shadeTorso(p, body, c);
    const QPainterPath collar =
        smoothPath({{-25, 58}, {0, 62}, {25, 58}, {29, 90}, {31, 112}, {0, 120}, {-31, 112}, {-29, 90}}, true);
    QLinearGradient fill(-30, 0, 30, 0);
    fill.setColorAt(0, shade(c, -0.05));
    fill.setColorAt(0.4, shade(c, 0.1));
    fill.setColorAt(1, shade(c, -0.25));
    p.setPen(QPen(outlineFor(c), 1.2));
    p.setBrush(fill);
    p.drawPath(collar);
    p.save();
    p.setClipPath(collar, Qt::IntersectClip);
    for (int i = -7; i <= 7; ++i) {
        p.setPen(QPen(withAlpha(shade(c, -0.35), 80), 1.4));
        p.drawLine(QPointF(i * 4.2, 58), QPointF(i * 4.8, 122));
    }
    p.setPen(QPen(withAlpha(shade(c, -0.4), 90), 3));
    p.drawLine(QPointF(-30, 92), QPointF(30, 92));
    p.restore();
}

void blouse(QPainter& p, const Woman& w) {
    const QColor c = QColor::fromRgb(w.clothes), a = QColor::fromRgb(w.accent);
    const QPainterPath body = torsoOutline().subtracted(crewHole());
    fillCloth(p, body, c);
    shadeTorso(p, body, c);
    // Mirrored collar flaps in the accent colour on either side of the neckline.
    for (double s : {-1.0, 1.0}) {
        QPainterPath flap = smoothPath({{s * 2, 122},
                                        {s * 14, 119},
                                        {s * 27, 108},
                                        {s * 32, 100},
                                        {s * 40, 112},
                                        {s * 38, 128},
                                        {s * 24, 140},
                                        {s * 8, 138}},
                                       true);
        p.setPen(QPen(outlineFor(a), 1.1));
        p.setBrush(a);
        p.drawPath(flap);
    }
    buttons(p, 0, 150, 320, 5, shade(a, -0.05));
}

void shirt(QPainter& p, const Woman& w) {
    const QColor c = QColor::fromRgb(w.clothes);
    // The V ends at y 150, where the placket line and the buttons below it begin.
    const QPainterPath hole = vHole(150, 22);
    const QPainterPath body = torsoOutline().subtracted(hole);
    fillCloth(p, body, c);
    shadeTorso(p, body, c);
    p.setPen(QPen(withAlpha(shade(c, -0.3), 140), 1.2));
    p.drawLine(QPointF(0, 150), QPointF(0, kBottom));
    buttons(p, 0, 175, 350, 4, shade(c, 0.2));
    // Collar points either side of the V, one shade lighter than the shirt.
    for (double s : {-1.0, 1.0}) {
        QPainterPath point;
        point.moveTo(s * 21, 86);
        point.lineTo(s * 44, 104);
        point.lineTo(s * 26, 146);
        point.quadTo(QPointF(s * 18, 118), QPointF(s * 13, 110));
        point.closeSubpath();
        p.setPen(QPen(outlineFor(c), 1.1));
        p.setBrush(shade(c, 0.12));
        p.drawPath(point);
    }
}

void dress(QPainter& p, const Woman& w) {
    const QColor c = QColor::fromRgb(w.clothes), a = QColor::fromRgb(w.accent);
    const QPainterPath body = torsoOutline().subtracted(scoopHole());
    fillCloth(p, body, c);
    shadeTorso(p, body, c);
    // The trim is stroked along the scoop rim in the accent colour, clipped to the whole torso
    // like neckBand.
    p.save();
    p.setClipPath(torsoOutline(), Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(a, -0.05), 4));
    p.drawPath(scoopHole());
    p.restore();
    // Belt at the waist.
    p.setPen(QPen(outlineFor(a), 1.0));
    p.setBrush(a);
    p.drawPath(smoothPath({{-100, 322}, {0, 330}, {100, 322}, {100, 338}, {0, 346}, {-100, 338}}, true));
}

// The inner garment is filled in the accent colour with a crew neck. The outer garment in the
// clothes colour is drawn over it with an open front, so the inner garment shows through the V and
// gap. Only the outer layer gets the folds.
void layered(QPainter& p, const Woman& w, double depth, double width, double gap) {
    const QColor c = QColor::fromRgb(w.clothes), a = QColor::fromRgb(w.accent);
    const QPainterPath inner = torsoOutline().subtracted(crewHole());
    fillCloth(p, inner, a);
    neckBand(p, crewHole(), a);
    const QPainterPath outer = torsoOutline().subtracted(openFront(depth, width, gap));
    fillCloth(p, outer, c);
    shadeTorso(p, outer, c);
}

void cardigan(QPainter& p, const Woman& w) {
    // Buttons at x = -9 sit on the cloth just left of the 12-wide gap.
    layered(p, w, 190, 30, 6);
    buttons(p, -9, 205, 380, 5, shade(QColor::fromRgb(w.clothes), 0.3));
}

// Each lapel runs from the shoulder at x = ±30 down to a point at (±10, 230); `size` pushes its
// outer corners out, and the coat passes 12.
void lapels(QPainter& p, const QColor& c, double size) {
    for (double s : {-1.0, 1.0}) {
        QPainterPath lapel;
        lapel.moveTo(s * 30, 88);
        lapel.lineTo(s * (44 + size), 106);
        lapel.lineTo(s * (40 + size), 132);
        lapel.lineTo(s * (52 + size), 150);
        lapel.lineTo(s * 10, 230);
        lapel.quadTo(QPointF(s * 26, 150), QPointF(s * 30, 88));
        lapel.closeSubpath();
        QLinearGradient fill(0, 90, s * 50, 200);
        fill.setColorAt(0, shade(c, 0.1));
        fill.setColorAt(1, shade(c, -0.15));
        p.setPen(QPen(outlineFor(c), 1.2));
        p.setBrush(fill);
        p.drawPath(lapel);
    }
}

void jacket(QPainter& p, const Woman& w) {
    layered(p, w, 230, 30, 10);
    lapels(p, QColor::fromRgb(w.clothes), 0);
    // One button, from equal ends, at x = 14, just right of the jacket's 20-wide gap.
    buttons(p, 14, 300, 300, 1, shade(QColor::fromRgb(w.clothes), -0.2));
}

void coat(QPainter& p, const Woman& w) {
    layered(p, w, 215, 30, 8);
    const QColor c = QColor::fromRgb(w.clothes);
    lapels(p, c, 12);
    buttons(p, -24, 260, 380, 3, shade(c, -0.3));
    // Two rows of three, at ±24 either side of the gap.
    buttons(p, 24, 260, 380, 3, shade(c, -0.3));
}

using OutfitFunction = void (*)(QPainter&, const Woman&);
// Indexed by Outfit.
constexpr std::array<OutfitFunction, kOutfitCount> kOutfits = {sweater,  turtleneck, blouse, tshirt, coat,
                                                               cardigan, dress,      jacket, shirt};
static_assert(kOutfits.back() != nullptr, "a function for every outfit");

bool shortSleeves(Outfit outfit) { return outfit == Outfit::tshirt || outfit == Outfit::dress; }

// s picks the side, as in paintArm's calls with -1 and 1; the upper arm hangs from the shoulder (y
// 122) to the elbow (about 340).
QPainterPath upperArm(double s) {
    return smoothPath(scaledX({{86, 122},
                               {106, 132},
                               {117, 162},
                               {120, 230},
                               {121, 300},
                               {118, 334},
                               {100, 340},
                               {87, 320},
                               {85, 250},
                               {86, 180},
                               {87, 145}},
                              s),
                      true);
}

// Starts overlapping the upper arm's end and reaches inward to x of about 30 near y 390, so both
// hands meet near the middle.
QPainterPath forearm(double s) {
    return smoothPath(scaledX({{120, 316},
                               {120, 340},
                               {104, 362},
                               {70, 380},
                               {38, 390},
                               {30, 379},
                               {32, 360},
                               {60, 348},
                               {86, 328},
                               {92, 312}},
                              s),
                      true);
}

void fillSkin(QPainter& p, const QPainterPath& path, const QColor& skin) {
    QLinearGradient fill(-60, 300, 60, 400);
    fill.setColorAt(0, shade(skin, 0.05));
    fill.setColorAt(1, shade(skin, -0.12));
    p.setPen(QPen(outlineFor(skin), 1.1));
    p.setBrush(fill);
    p.drawPath(path);
}

void paintArm(QPainter& p, const Woman& w, double s) {
    const QColor cloth = QColor::fromRgb(w.clothes);
    const QColor skin = shade(skinColour(w), -0.03);
    const QPainterPath upper = upperArm(s), lower = forearm(s);
    // The upper arm is painted as skin, then the part of it between y 100 and 210 is painted over
    // in cloth as the sleeve; the forearm stays bare.
    if (shortSleeves(w.outfit)) {
        fillSkin(p, upper, skin);
        QPainterPath cut;
        cut.addRect(QRectF(-200, 100, 400, 110));
        const QPainterPath sleeve = upper.intersected(cut);
        fillCloth(p, sleeve, cloth);
        fillSkin(p, lower, skin);
        return;
    }
    fillCloth(p, upper, cloth);
    fillCloth(p, lower, cloth);
    p.save();
    p.setClipPath(lower, Qt::IntersectClip);
    p.setPen(QPen(withAlpha(shade(cloth, -0.4), 140), 1.4));
    // The cuff seam is clipped to the forearm so its ends don't stray past the sleeve's edge.
    p.drawLine(QPointF(s * 44, 350), QPointF(s * 50, 392));  // cuff seam
    p.restore();
}

// A rounded finger or thumb with its outline.
void finger(QPainter& p, QPointF from, QPointF to, double width, const QColor& skin) {
    // Three strokes: an outline 2.2 wider than the finger, the skin, then a thin highlight lifted
    // a little above the centre line.
    p.setPen(QPen(outlineFor(skin), width + 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(skin, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(withAlpha(shade(skin, 0.3), 120), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0, -width * 0.18), to + QPointF(0, -width * 0.18));
}

// The back of a hand from the wrist to the knuckles, and four fingers bending on from there.
void handWithFingers(QPainter& p, const QColor& skin, QPointF wrist, QPointF knuckles, QPointF fingerDirection,
                     double spread) {
    // `across` is the unit normal of the wrist-to-knuckle line, so wrist and knuckles must differ
    // or this divides by zero.
    const QPointF along = knuckles - wrist;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);
    const double half = 12;
    // The back widens from 0.8 × half at the wrist to the full half-width of 12 at the knuckles.
    QPainterPath back = smoothPath({wrist + across * (half * 0.8), knuckles + across * half + along * 0.05,
                                    knuckles - across * half + along * 0.05, wrist - across * (half * 0.8)},
                                   true);
    QLinearGradient fill(wrist, knuckles);
    fill.setColorAt(0, shade(skin, -0.08));
    fill.setColorAt(1, shade(skin, 0.06));
    p.setPen(QPen(outlineFor(skin), 1.1));
    p.setBrush(fill);
    p.drawPath(back);
    // t runs -1, -1/3, 1/3, 1. Bases spread along the knuckles by t × 9.6. Reach is 1 - 0.18|t|
    // (0.82 outside, 0.94 inside), with 0.15 less for k = 3 (0.67). Tips fan out by t × spread.
    for (int k = 0; k < 4; ++k) {
        const double t = (k - 1.5) / 1.5;
        const QPointF base = knuckles + across * (t * half * 0.8);
        const double reach = 1.0 - 0.18 * std::abs(t) - (k == 3 ? 0.15 : 0.0);
        finger(p, base, base + fingerDirection * reach + across * (t * spread), 7.2, skin);
    }
}

void paintHands(QPainter& p, const QColor& skin, QPointF left, QPointF right) {
    // The under hand reaches right; the upper one lies over it reaching left, its thumb along the top.
    handWithFingers(p, shade(skin, -0.05), left + QPointF(-22, -2), left + QPointF(8, 6), QPointF(20, 10), 1.5);
    handWithFingers(p, skin, right + QPointF(24, -4), right + QPointF(-8, 4), QPointF(-18, 12), 2.0);
    finger(p, right + QPointF(14, -12), right + QPointF(-4, -14), 7.5, skin);
}

void clasped(QPainter& p, const Woman&, const QColor& skin) { paintHands(p, skin, {-14, 380}, {12, 376}); }

// Both hands round something held in front, fingers laid across it.
void holding(QPainter& p, const QColor& skin, QPointF centre, double halfWidth) {
    handWithFingers(p, skin, centre + QPointF(-halfWidth - 22, 8), centre + QPointF(-halfWidth + 4, 2), QPointF(16, -4),
                    1.5);
    handWithFingers(p, skin, centre + QPointF(halfWidth + 22, 8), centre + QPointF(halfWidth - 4, 2), QPointF(-16, -4),
                    1.5);
}

void book(QPainter& p, const Woman& w, const QColor& skin) {
    QColor cover = QColor::fromRgb(w.clothes);
    // Turns the clothes hue by 160 degrees and uses fixed saturation and value, so the cover
    // stands out from the clothes.
    cover = QColor::fromHsv((cover.hsvHue() + 160) % 360, 150, 140);
    p.save();
    p.translate(0, 338);
    p.rotate(-7);
    p.setPen(QPen(QColor(0xB8, 0xA8, 0x88), 1));
    p.setBrush(QColor(0xF4, 0xEC, 0xD8));
    // The pages are drawn first, a little above the cover, with lines for their edges. restore
    // comes before holding so the hands are not rotated with the book.
    p.drawRoundedRect(QRectF(-58, -44, 116, 84), 3, 3);
    for (int i = 1; i < 5; ++i) p.drawLine(QPointF(-56, -44 + i * 2.0), QPointF(56, -44 + i * 2.0));
    QLinearGradient fill(-60, -40, 60, 40);
    fill.setColorAt(0, shade(cover, 0.15));
    fill.setColorAt(1, shade(cover, -0.2));
    p.setPen(QPen(outlineFor(cover), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(-60, -34, 120, 80), 4, 4);
    p.setPen(QPen(QColor(0xE8, 0xC6, 0x6A), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-40, -20, 80, 50));
    p.restore();
    holding(p, skin, {0, 366}, 50);
}

void cup(QPainter& p, const Woman& w, const QColor& skin) {
    const QColor mug = shade(QColor::fromRgb(w.accent), 0.1);
    p.setPen(QPen(outlineFor(mug), 1.2));
    p.setBrush(Qt::NoBrush);
    // The handle's ellipse is drawn before the body, so the body covers its inner half.
    p.drawEllipse(QPointF(28, 338), 12, 14);
    QLinearGradient fill(-26, 0, 26, 0);
    fill.setColorAt(0, shade(mug, -0.1));
    fill.setColorAt(0.3, shade(mug, 0.2));
    fill.setColorAt(1, shade(mug, -0.3));
    p.setBrush(fill);
    p.drawPath(smoothPath({{-25, 312}, {25, 312}, {24, 360}, {18, 370}, {-18, 370}, {-24, 360}}, true));
    p.setBrush(QColor(0x6B, 0x42, 0x2A));
    p.drawEllipse(QPointF(0, 313), 24, 5);
    p.setBrush(Qt::NoBrush);
    // Three steam wisps 10 apart above the coffee's surface.
    for (int i = -1; i <= 1; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 110), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(smoothPath({{i * 10.0, 302}, {i * 10.0 + 6, 288}, {i * 10.0 - 2, 276}, {i * 10.0 + 5, 262}}, false));
    }
    holding(p, skin, {0, 346}, 20);
}

void flowers(QPainter& p, const Woman& w, const QColor& skin) {
    // Wrapping paper, then the blooms above it.
    p.setPen(QPen(QColor(0x9A, 0x7A, 0x52), 1.2));
    p.setBrush(QColor(0xD9, 0xBE, 0x94));
    p.drawPath(smoothPath({{-42, 300}, {42, 300}, {10, 410}, {-10, 410}}, true));
    const QColor leaf(0x4E, 0x8A, 0x4A);
    p.setBrush(leaf);
    p.setPen(QPen(shade(leaf, -0.4), 1));
    // Five leaves fanned from -50 to 50 degrees, each drawn in its own translated and rotated
    // frame.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(-36 + i * 18, 292);
        p.rotate(-50 + i * 25);
        p.drawEllipse(QPointF(0, -14), 6, 16);
        p.restore();
    }
    const std::array<QColor, 4> petals = {QColor::fromRgb(w.accent), QColor(0xF4, 0xF0, 0xF2), QColor(0xF2, 0x9A, 0xB0),
                                          QColor(0xF5, 0xD0, 0x4C)};
    const std::array<QPointF, 7> blooms = {QPointF(-28, 282), QPointF(0, 270),  QPointF(28, 282), QPointF(-14, 292),
                                           QPointF(14, 292),  QPointF(-6, 254), QPointF(22, 258)};
    // Seven blooms cycle through four petal colours (i % 4). Adding i radians to each bloom's
    // petal angles turns them differently. The centre is drawn after the petals so it lies on top.
    for (std::size_t i = 0; i < blooms.size(); ++i) {
        const QColor petal = petals[i % petals.size()];
        p.setPen(QPen(shade(petal, -0.3), 0.8));
        p.setBrush(petal);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + i;
            p.drawEllipse(blooms[i] + QPointF(7 * std::cos(a), 7 * std::sin(a)), 6.5, 6.5);
        }
        p.setBrush(QColor(0xE8, 0xA8, 0x30));
        p.drawEllipse(blooms[i], 3.5, 3.5);
    }
    holding(p, skin, {0, 368}, 14);
}

}  // namespace

void paintNeckAndChest(QPainter& p, const Woman& w, const FaceGeometry& g) {
    const QColor skin = shade(skinColour(w), -0.04);
    // The neck widens into the shoulders and chest down to y 230, under where the clothes go.
    const QPainterPath neck = smoothPath(
        {{-17, 30}, {-19, 84}, {-29, 106}, {-62, 122}, {-62, 230}, {62, 230}, {62, 122}, {29, 106}, {19, 84}, {17, 30}},
        true);
    QLinearGradient fill(-30, 0, 30, 0);
    fill.setColorAt(0, shade(skin, 0.03));
    fill.setColorAt(1, shade(skin, -0.12));
    p.setPen(QPen(outlineFor(skin), 1.1));
    p.setBrush(fill);
    p.drawPath(neck);
    p.save();
    p.setClipPath(neck, Qt::IntersectClip);
    // The chin's shadow sits just below g.chinY, clipped to the neck, and strokes either side mark
    // the collarbones.
    fillGlow(p, QPointF(0, g.chinY + 4), 34, 26, withAlpha(shade(skin, -0.45), 130));
    p.setPen(QPen(withAlpha(shade(skin, -0.3), 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smoothPath({{-12, 118}, {-26, 114}, {-44, 118}}, false));
    p.drawPath(smoothPath({{12, 118}, {26, 114}, {44, 118}}, false));
    p.restore();
}

void paintClothes(QPainter& p, const Woman& w) { kOutfits[static_cast<std::size_t>(w.outfit)](p, w); }

void paintArmsAndHands(QPainter& p, const Woman& w) {
    // Both arms come before the pose, so the hands and anything held lie over the forearms.
    paintArm(p, w, -1);
    paintArm(p, w, 1);
    using PoseFunction = void (*)(QPainter&, const Woman&, const QColor&);
    // Indexed by Pose.
    constexpr std::array<PoseFunction, kPoseCount> kPoses = {clasped, book, cup, flowers};
    // A short list would leave null entries at the end, which this check on the last one catches.
    static_assert(kPoses.back() != nullptr, "a function for every pose");
    kPoses[static_cast<std::size_t>(w.pose)](p, w, skinColour(w));
}

}  // namespace pelkora
