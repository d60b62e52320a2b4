/*
 * Builds each hair style as painter paths in figure units and paints them at three depths.
 * hairLayers picks the style's builder from kStyles by the woman's hair value. Most builders take
 * an outline given for x ≥ 0 and subtract a window that opens the face and neck. They may also add
 * a back layer, a middle tail, a bun, stroked locks or braid end points. The figure painter calls
 * paintHairBack, paintHairMiddle and paintHairFront at separate points in its order, and all three
 * read the same HairLayers. Each fills its shape with a vertical gradient, then clips strands,
 * sheen or curls to that shape, with save and restore around the clip.
 */
#include "drawing.h"
#include "figure_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace pelkora {
namespace {

using Points = std::vector<QPointF>;

// Finer points along the polyline, each pushed sideways by a wave that grows towards the ends of the hair.
Points waved(const Points& points, double amplitude, double phase) {
    Points out;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i], b = points[i + 1];
        // A segment 70 long gives 5 steps, 14 units apart. A segment shorter than 14 still gets
        // one step, at its start point.
        const int steps = std::max(1, static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y()) / 14.0));
        for (int s = 0; s < steps; ++s) {
            const QPointF q = a + (b - a) * (double(s) / steps);
            // The weight is 0 at y = -10 and above and 1 at y = 80 and below. At y = 35 it is 0.5,
            // so an amplitude of 6 moves that point by at most 3.
            const double grow = std::clamp((q.y() + 10.0) / 90.0, 0.0, 1.0);
            const double dx = amplitude * grow * std::sin(q.y() / 19.0 + phase);
            // The shift points away from x = 0 on the right and is mirrored on the left. A
            // mirrored left half therefore waves the same way as the right.
            out.emplace_back(q.x() + (q.x() >= 0 ? dx : -dx), q.y());
        }
    }
    // Each segment emits only its start points, so the last input point is added unshifted and the
    // line ends exactly where it should.
    out.push_back(points.back());
    return out;
}

// The open part of the head: hairline from left to right, then the right side down and the left side up.
QPainterPath window(const Points& hairline, const Points& rightSide, const Points& leftSide) {
    Points all = hairline;
    all.insert(all.end(), rightSide.begin(), rightSide.end());
    // The two straight drops to y = 800 carry the window far below every hair end. Subtracting it
    // then clears everything between the two inner edges, not only the face.
    all.push_back({rightSide.back().x(), 800});
    all.push_back({leftSide.back().x(), 800});
    // The left side is walked upwards, in reverse, so the outline goes round without crossing
    // itself.
    for (auto it = leftSide.rbegin(); it != leftSide.rend(); ++it) all.push_back(*it);
    return smoothPath(all, true);
}

// The same, with a left side that mirrors the right.
QPainterPath window(const Points& hairline, const Points& rightSide) {
    return window(hairline, rightSide, scaledX(rightSide, -1));
}

// A hairline drawn for a parting on the right, turned to her side and still running from left to right.
Points sidedHairline(const Points& forRightPart, double side) {
    // For side -1 the x values flip, which would make the list run right to left. Reversing it
    // restores the left-to-right order that window expects. Side 1 returns the input unchanged.
    Points out = scaledX(forRightPart, side);
    if (side < 0) std::reverse(out.begin(), out.end());
    return out;
}

// The right half of a close cap, from the crown at y = -96 to its lower end at y = down beside the
// face. Ponytail and bun pass 10; braids pass 40.
Points sleekCap(double fw, double down) {
    return {{0, -96},      {fw * 0.55, -91},   {fw + 3, -70}, {fw + 8.5, -35},
            {fw + 8, -10}, {fw + 6, down - 8}, {fw + 1, down}};
}

// Runs from the left temple over the forehead to the right temple. The parting at partX sits 4
// units lower than the points 7 to either side, making a small notch. longHair passes top -60, so
// with fw 48 and part 1 the notch is at (24, -55).
Points partedHairline(double fw, double top, double partX) {
    return {{-(fw - 3), -6},      {-(fw - 6), -28},    {-fw * 0.5, top + 8}, {partX - 7, top + 1}, {partX, top + 5},
            {partX + 7, top + 1}, {fw * 0.5, top + 8}, {fw - 6, -28},        {fw - 3, -6}};
}

// A fringe across the forehead at height y, turning down to y = -4 at each temple. bob uses y =
// -22 and bangsLob uses -19.
Points bangs(double fw, double y) {
    return {{-(fw - 2), -4},   {-(fw - 5), y + 2}, {-fw * 0.5, y - 1}, {0, y},
            {fw * 0.5, y - 1}, {fw - 5, y + 2},    {fw - 2, -4}};
}

// Where long hair falls past the face, down to the shoulders and on.
Points longInner(double fw) { return {{fw - 3, 18}, {fw - 5, 70}, {fw - 3, 130}, {fw + 3, 200}, {fw + 6, 400}}; }

// The right half of the hair behind the body. It starts at the crown at y = -99, is widest near
// lengthY + 10, and closes at x = 0 at lengthY + 30.
QPainterPath longBack(double fw, double wave, double lengthY) {
    const Points back = {{0, -99},
                         {fw + 12, -60},
                         {fw + 19, 0},
                         {fw + 24, 100},
                         {fw + 36, lengthY - 40},
                         {fw + 40, lengthY + 10},
                         {fw + 18, lengthY + 28},
                         {0, lengthY + 30}};
    // Phase 1.0 here, against 0.0 on the front layers, puts the back's wave out of step with the
    // front's.
    return symmetric(wave > 0 ? waved(back, wave, 1.0) : back);
}

HairLayers longHair(const Woman& w, const FaceGeometry& g, double wave, double lengthY) {
    // The parting's x is part times half of fw, so part 1 with fw 48 gives 24. The same px places
    // the hairline notch.
    const double fw = g.faceHalfWidth, px = w.part * fw * 0.5;
    HairLayers h;
    Points side = {{0, -99},           {fw * 0.7, -94},      {fw + 11, -64},          {fw + 15, -20},
                   {fw + 15, 40},      {fw + 18, 110},       {fw + 25, lengthY - 70}, {fw + 31, lengthY - 20},
                   {fw + 24, lengthY}, {fw + 6, lengthY + 2}};
    Points inner = longInner(fw);
    if (wave > 0) {
        side = waved(side, wave, 0.0);
        inner = waved(inner, wave, 0.0);
    }
    // Subtracting the window leaves hair round the crown and two curtains outside longInner.
    // longInner runs to y = 400, so the curtains are cut open all the way down.
    h.front = symmetric(side).subtracted(window(partedHairline(fw, -60, px), inner));
    h.back = longBack(fw, wave, lengthY);
    // Strands start at y = -70, 15 units above the notch at -55, so they fan out from inside the
    // hair.
    h.parting = {px, -70};
    return h;
}

// The three long styles differ only in wave amplitude and in lengthY, where the side outline ends:
// 262, 255 and 138.
HairLayers longStraight(const Woman& w, const FaceGeometry& g) { return longHair(w, g, 0.0, 262); }
HairLayers longWavy(const Woman& w, const FaceGeometry& g) { return longHair(w, g, 6.0, 255); }
HairLayers wavyLob(const Woman& w, const FaceGeometry& g) { return longHair(w, g, 5.0, 138); }

HairLayers sideSwept(const Woman& w, const FaceGeometry& g) {
    // The outline and back use a fixed small wave of 2.5. Only the hairline and the parting follow
    // her side.
    const double fw = g.faceHalfWidth, s = partSide(w);
    HairLayers h;
    // A deep side part whose sweep falls over the far temple.
    const Points hairline = sidedHairline({{-(fw - 2), 4},
                                           {-(fw - 6), -10},
                                           {-fw * 0.55, -24},
                                           {-fw * 0.1, -38},
                                           {fw * 0.3, -54},
                                           {fw * 0.55, -62},
                                           {fw * 0.62, -58},
                                           {fw - 5, -34},
                                           {fw - 3, -8}},
                                          s);
    const QPainterPath outline = symmetric(waved({{0, -100},
                                                  {fw * 0.7, -95},
                                                  {fw + 12, -64},
                                                  {fw + 16, -20},
                                                  {fw + 15, 40},
                                                  {fw + 18, 110},
                                                  {fw + 25, 180},
                                                  {fw + 31, 230},
                                                  {fw + 24, 250},
                                                  {fw + 6, 252}},
                                                 2.5, 0.0));
    h.front = outline.subtracted(window(hairline, longInner(fw)));
    h.back = longBack(fw, 2.5, 250);
    // With fw 48 on the right, the parting sits at (27.84, -70), under the swept hairline's high
    // point at 0.55 to 0.62 of fw.
    h.parting = {s * fw * 0.58, -70};
    return h;
}

// Ignores the parting side: the shapes and the parting are the same for either side.
HairLayers bob(const Woman&, const FaceGeometry& g) {
    const double fw = g.faceHalfWidth;
    HairLayers h;
    const QPainterPath outline = symmetric({{0, -99},
                                            {fw * 0.75, -93},
                                            {fw + 13, -64},
                                            {fw + 18, -15},
                                            {fw + 18, 30},
                                            {fw + 15, 58},
                                            {fw + 7, 69},
                                            {fw - 6, 67}});
    // The window's side bends outward at about y = 63 and runs off to x = fw + 60 at y = 400. This
    // cuts away the outline's lower ends, so the bob stops near the chin line.
    const Points side = {{fw - 3, 8}, {fw - 5, 44}, {fw + 2, 63}, {fw + 40, 72}, {fw + 60, 400}};
    h.front = outline.subtracted(window(bangs(fw, -22), side));
    h.back = symmetric({{0, -99}, {fw + 14, -60}, {fw + 18, 10}, {fw + 16, 55}, {fw + 6, 74}, {0, 80}});
    // With no side parting, the strands fan out from the top of the crown.
    h.parting = {0, -96};
    return h;
}

HairLayers bangsLob(const Woman&, const FaceGeometry& g) {
    const double fw = g.faceHalfWidth;
    HairLayers h;
    const QPainterPath outline = symmetric({{0, -99},
                                            {fw * 0.72, -94},
                                            {fw + 12, -63},
                                            {fw + 15, -15},
                                            {fw + 15, 40},
                                            {fw + 18, 95},
                                            {fw + 23, 128},
                                            {fw + 13, 135},
                                            {fw - 2, 134}});
    // The inner edge drops almost straight to y = 400. This leaves two curtains that reach the
    // outline's lower end near y = 135.
    const Points side = {{fw - 3, 10}, {fw - 4, 60}, {fw - 2, 100}, {fw + 3, 400}};
    h.front = outline.subtracted(window(bangs(fw, -19), side));
    h.back =
        symmetric({{0, -99}, {fw + 13, -60}, {fw + 18, 0}, {fw + 21, 80}, {fw + 27, 130}, {fw + 12, 142}, {0, 145}});
    h.parting = {0, -96};
    return h;
}

HairLayers pixie(const Woman& w, const FaceGeometry& g) {
    const double fw = g.faceHalfWidth, s = partSide(w);
    HairLayers h;
    const QPainterPath outline =
        symmetric({{0, -97}, {fw * 0.75, -91}, {fw + 9, -62}, {fw + 10, -25}, {fw + 6, 2}, {fw + 1, 16}, {fw - 2, 6}});
    const Points hairline = sidedHairline(
        {{-(fw - 1), 4}, {-(fw - 6), -10}, {-fw * 0.45, -22}, {0, -33}, {fw * 0.45, -46}, {fw - 6, -40}, {fw - 2, -18}},
        s);
    // The side turns outward from y = 18, so the window bares everything below the short sides.
    const Points side = {{fw - 1, 6}, {fw + 3, 18}, {fw + 30, 30}, {fw + 60, 400}};
    h.front = outline.subtracted(window(hairline, side));
    h.parting = {s * fw * 0.6, -80};
    // h.back stays empty, so paintHairBack draws nothing for this style. earsVisible is passed on
    // to paintFace.
    h.earsVisible = true;
    return h;
}

HairLayers sleek(const Woman& w, const FaceGeometry& g, double down, bool ears) {
    const double fw = g.faceHalfWidth;
    HairLayers h;
    const QPainterPath outline = symmetric(sleekCap(fw, down));
    // With ears, the side bends outward at about y = 14 and the window bares them. Without ears,
    // it stays at fw - 3 down to y = 30 before opening, which keeps them covered.
    const Points side = ears ? Points{{fw - 2, 4}, {fw + 3, 14}, {fw + 30, 25}, {fw + 60, 400}}
                             : Points{{fw - 3, 8}, {fw - 3, 30}, {fw + 30, 50}, {fw + 60, 400}};
    h.front = outline.subtracted(window(partedHairline(fw, -54, w.part * fw * 0.4), side));
    // Uses the same part times 0.4 as the hairline notch at y = -49, so strands start 17 units
    // above that notch.
    h.parting = {w.part * fw * 0.4, -66};
    h.earsVisible = ears;
    return h;
}

HairLayers ponytail(const Woman& w, const FaceGeometry& g) {
    const double fw = g.faceHalfWidth, s = partSide(w);
    HairLayers h = sleek(w, g, 10, true);
    // A closed tail beside the jaw, from (fw - 10, 22) down to about y = 238. scaledX by s moves
    // it to the left for a left parting. As the middle layer, it is painted over the body but
    // under the face.
    h.middle = smoothPath(scaledX({{fw - 10, 22},
                                   {fw + 12, 26},
                                   {fw + 27, 80},
                                   {fw + 35, 150},
                                   {fw + 31, 205},
                                   {fw + 20, 238},
                                   {fw + 14, 180},
                                   {fw + 6, 110},
                                   {fw - 6, 60}},
                                  s),
                          true);
    return h;
}

HairLayers bun(const Woman& w, const FaceGeometry& g) {
    const double fw = g.faceHalfWidth;
    HairLayers h = sleek(w, g, 10, true);
    QPainterPath knot;
    // An ellipse 62 by 50, centred 106 above the head centre on the crown. paintHairBack fills it.
    knot.addEllipse(QPointF(0, -106), 31, 25);
    h.bun = knot;
    // Adds one temple lock on each side, the left one made with scaledX by -1. paintHairFront
    // strokes them over the face.
    for (double s : {-1.0, 1.0})
        h.locks.push_back(
            smoothPath(scaledX({{fw - 9, -34}, {fw - 4, -10}, {fw - 6, 14}, {fw - 1, 38}, {fw + 2, 52}}, s), false));
    return h;
}

HairLayers braids(const Woman& w, const FaceGeometry& g) {
    const double fw = g.faceHalfWidth;
    // Uses down 40 with covered ears, so the cap reaches further down the sides before the braids
    // begin.
    HairLayers h = sleek(w, g, 40, false);
    // Each braid runs from just inside the face edge at y = 36, outward and down to y = 275.
    // paintHairMiddle draws them.
    h.braids = {{{-(fw - 3), 36}, {-(fw + 20), 275}}, {{fw - 3, 36}, {fw + 20, 275}}};
    return h;
}

HairLayers curly(const Woman&, const FaceGeometry& g) {
    const double fw = g.faceHalfWidth;
    HairLayers h;
    Points ring;
    constexpr int kSteps = 72;
    for (int i = 0; i < kSteps; ++i) {
        const double t = 2 * M_PI * i / kSteps;
        // bump wobbles the radius by up to about ±6.5%, with 13 and 29 ripples round the ring.
        const double bump = 1.0 + 0.045 * std::sin(13 * t) + 0.02 * std::sin(29 * t + 1);
        double y = -10 + 108 * std::sin(t) * bump;
        // Caps y near 100, itself rippled by ±6, which flattens the lower part of the ring instead
        // of closing a full oval.
        y = std::min(y, 100.0 + 6 * std::sin(9 * t));
        ring.emplace_back((fw + 38) * std::cos(t) * bump, y);
    }
    const QPainterPath outline = smoothPath(ring, true);
    const Points hairline = {{-(fw - 4), -8},  {-(fw - 8), -34}, {-fw * 0.45, -50}, {0, -47},
                             {fw * 0.45, -50}, {fw - 8, -34},    {fw - 4, -8}};
    const Points side = {{fw - 1, 20}, {fw - 2, 45}, {fw + 5, 82}, {fw + 40, 112}, {fw + 70, 400}};
    h.front = outline.subtracted(window(hairline, side));
    QTransform grow;
    // The back is the same ring scaled by 1.04 about (0, 0), so it stands out beyond the front
    // outline. Because the ring is centred at y = -10, the margin is slightly wider at the top:
    // about 4.7 above against 3.9 below.
    grow.scale(1.04, 1.04);
    h.back = grow.map(outline);
    h.parting = {0, -90};
    return h;
}

using StyleFunction = HairLayers (*)(const Woman&, const FaceGeometry&);

// Indexed by HairStyle.
constexpr std::array<StyleFunction, kHairStyleCount> kStyles = {
    longStraight, longWavy, bob, pixie, ponytail, bun, braids, curly, sideSwept, bangsLob, wavyLob};
// A short initialiser list would leave the trailing entries null, so checking the last one catches
// a missing function. The order must follow the HairStyle values.
static_assert(kStyles.back() != nullptr, "a function for every hair style");

QColor sheenOf(const QColor& hair) {
    // Hair with lightness under 70 (of 255) takes a 45% mix toward a fixed colour. Lighter hair
    // takes shade by 0.45 instead.
    return hair.lightness() < 70 ? mix(hair, QColor(0x9A, 0x8C, 0x9A), 0.45) : shade(hair, 0.45);
}

void fillHair(QPainter& p, const QPainterPath& path, const QColor& hair, double top, double bottom) {
    // top and bottom are figure-unit y values, so the gradient spans a band set by the caller, not
    // by the path. The back uses -100 to 280; the tail uses 20 to 240.
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, shade(hair, 0.10));
    fill.setColorAt(0.35, hair);
    fill.setColorAt(1, shade(hair, -0.22));
    p.setPen(QPen(outlineFor(hair), 1.2));
    p.setBrush(fill);
    p.drawPath(path);
}

// Thin curves running from the parting out to the edge of the hair, light and dark.
void paintStrands(QPainter& p, const QPainterPath& area, const QPainterPath& outline, QPointF parting,
                  const QColor& hair, int count) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        // Ends are spread evenly along the outline's length. With 44 strands, the first ends at
        // 0.5/44, about 1.1%, and the last at about 98.9%.
        const double t = (i + 0.5) / count;
        const QPointF end = outline.pointAtPercent(t);
        // Start offsets depend only on the index: x between -6 and +6, y between 0 and 4.8. The
        // scatter is therefore the same on every repaint.
        const QPointF start = parting + QPointF(((i * 37) % 11 - 5) * 1.2, ((i * 17) % 7) * 0.8);
        QPainterPath strand;
        strand.moveTo(start);
        // The first control point lies most of the way across at the start's height. The second
        // lies at the end's x, 40% of the way down. Strands leave the parting sideways and then
        // bend toward their ends.
        strand.cubicTo(QPointF(start.x() + (end.x() - start.x()) * 0.85, start.y() - 4),
                       QPointF(end.x(), start.y() + (end.y() - start.y()) * 0.4), end);
        const bool light = i % 3 == 0;
        p.setPen(QPen(light ? withAlpha(sheenOf(hair), 70) : withAlpha(shade(hair, -0.4), 90), light ? 1.1 : 0.9,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
    }
    p.restore();
}

// A soft band of light around the crown.
void paintSheen(QPainter& p, const QPainterPath& area, const QColor& hair, QPointF centre) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QColor sheen = sheenOf(hair);
    // The band peaks at radius 64 with alpha 85 and fades to nothing at 38 and 90. These are stops
    // 0.345, 0.582 and 0.818 of the 110 radius.
    constexpr double kOuter = 110, kBand = 64;
    QRadialGradient ring(centre + QPointF(-6, 0), kOuter);
    ring.setColorAt(0, withAlpha(sheen, 0));
    ring.setColorAt((kBand - 26) / kOuter, withAlpha(sheen, 0));
    ring.setColorAt(kBand / kOuter, withAlpha(sheen, 85));
    ring.setColorAt((kBand + 26) / kOuter, withAlpha(sheen, 0));
    ring.setColorAt(1, withAlpha(sheen, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    // Scaling y by 1.1 about the centre's height stretches the ring into an upright oval without
    // moving that row.
    p.translate(0, centre.y());
    p.scale(1.0, 1.1);
    p.translate(0, -centre.y());
    // The rectangle runs from 110 above the centre down 104.5 units, so only the ring's upper arc,
    // over the crown, is painted.
    p.drawRect(QRectF(-kOuter - 10, centre.y() - kOuter, 2 * kOuter + 20, kOuter * 0.95));
    p.restore();
}

void paintCurls(QPainter& p, const QPainterPath& area, const QColor& hair) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 170; ++i) {
        // Steps of 47.3 and 29.7, wrapped by fmod, spread the curls over x from -100 to 100 and y
        // from -125 to 115 without a random source.
        const double x = -100 + std::fmod(i * 47.3, 200.0);
        const double y = -125 + std::fmod(i * 29.7, 240.0);
        const double r = 5 + (i % 4);
        const bool light = i % 2 == 0;
        p.setPen(QPen(light ? withAlpha(sheenOf(hair), 60) : withAlpha(shade(hair, -0.45), 80), 1.2, Qt::SolidLine,
                      Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree. Each arc covers 230° from a start that
        // moves 53° per curl, and radii run from 5 to 8.
        p.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), (i * 53 % 360) * 16, 230 * 16);
    }
    p.restore();
}

void paintBraid(QPainter& p, QPointF from, QPointF to, const QColor& hair) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // atan2 gives d's angle from +x. Subtracting 90 turns the painter so that local +y points from
    // from to to, and the lobes are laid along that axis.
    const double angle = std::atan2(d.y(), d.x()) * 180 / M_PI - 90;
    p.save();
    p.translate(from);
    p.rotate(angle);
    constexpr int kLinks = 10;
    // Dividing by 10.8 leaves room after the tenth lobe for the tie at 10.1 steps. A braid 240
    // long has a step of about 22.2, lobes from 13.3 to 213.3, and the tie at about 224.4.
    const double step = length / (kLinks + 0.8);
    // Overlapping lobes leaning left and right in turn, narrowing to the tie.
    for (int i = 0; i < kLinks; ++i) {
        const double y = step * (i + 0.6);
        // The half width narrows from 13 at the first lobe to 9.4 at the last.
        const double half = 13.0 - 4.0 * i / kLinks;
        const double lean = (i % 2 == 0) ? 1 : -1;
        p.save();
        // Each lobe shifts 28% of its half width toward its lean side and tilts 28° that way. The
        // lean alternates from lobe to lobe.
        p.translate(lean * half * 0.28, y);
        p.rotate(lean * 28);
        QLinearGradient fill(0, -step * 0.75, 0, step * 0.75);
        fill.setColorAt(0, shade(hair, -0.3));
        fill.setColorAt(0.45, shade(hair, 0.15));
        fill.setColorAt(1, shade(hair, -0.3));
        p.setPen(QPen(outlineFor(hair), 1.0));
        p.setBrush(fill);
        p.drawEllipse(QPointF(0, 0), half * 0.8, step * 0.78);
        p.restore();
    }
    // Tie and tuft.
    const double end = step * (kLinks + 0.1);
    p.setPen(QPen(outlineFor(hair), 1.0));
    p.setBrush(shade(hair, -0.1));
    // The tuft is drawn before the tie band, so the band covers its top.
    p.drawPath(smoothPath({{-6, end - 2}, {6, end - 2}, {10, end + 16}, {0, end + 22}, {-10, end + 16}}, true));
    p.setBrush(QColor(0xC0, 0x4A, 0x5A));
    p.drawRoundedRect(QRectF(-8, end - 5, 16, 6), 2.5, 2.5);
    p.restore();
}

}  // namespace

HairLayers hairLayers(const Woman& woman, const FaceGeometry& face) {
    // The enum value is used directly as an index, so it must be below kHairStyleCount.
    return kStyles[static_cast<std::size_t>(woman.hair)](woman, face);
}

void paintHairBack(QPainter& p, const Woman& w, const HairLayers& h) {
    // The back layer takes the hair colour shaded by -0.18; the bun below keeps the plain colour.
    const QColor hair = shade(hairColour(w), -0.18);
    if (!h.back.isEmpty()) {
        fillHair(p, h.back, hair, -100, 280);
        // Strands here start at (0, -60) and end along the back layer's own outline. Only curly
        // adds arcs on top.
        paintStrands(p, h.back, h.back, QPointF(0, -60), hair, 18);
        if (w.hair == HairStyle::curly) paintCurls(p, h.back, hair);
    }
    // Only the bun style sets this path, and it is painted after the back layer.
    if (!h.bun.isEmpty()) {
        const QColor own = hairColour(w);
        fillHair(p, h.bun, own, -130, -80);
        p.save();
        p.setClipPath(h.bun, Qt::IntersectClip);
        fillGlow(p, QPointF(-10, -116), 22, 14, withAlpha(sheenOf(own), 120));
        p.restore();
        p.save();
        p.setClipPath(h.bun, Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(withAlpha(shade(own, -0.45), 110), 1.1));
            // Five arcs, each 6 narrower and 4 shorter than the last and turned 50° further, drawn
            // inside the knot.
            p.drawArc(QRectF(-26 + 3 * i, -126 + 2 * i, 52 - 6 * i, 40 - 4 * i), (30 + 50 * i) * 16, 200 * 16);
        }
        p.restore();
    }
}

void paintHairMiddle(QPainter& p, const Woman& w, const HairLayers& h) {
    const QColor hair = hairColour(w);
    if (!h.middle.isEmpty()) {
        fillHair(p, h.middle, hair, 20, 240);
        // Strands start at the path's first point, which for the ponytail is its top beside the
        // jaw.
        paintStrands(p, h.middle, h.middle, h.middle.pointAtPercent(0.0), hair, 12);
    }
    // Braids are painted here, after the body and before the face, in the full hair colour.
    for (const auto& [from, to] : h.braids) paintBraid(p, from, to, hair);
}

void paintHairFront(QPainter& p, const Woman& w, const HairLayers& h, const FaceGeometry& g) {
    const QColor hair = hairColour(w);
    // The hair's shadow on the forehead and cheeks.
    p.save();
    p.setClipPath(g.face, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(shade(skinColour(w), -0.35), 70));
    // A copy of the front hair, moved 1.5 right and 4 down and clipped to the face, leaves a dark
    // rim on the skin just below the hair's edge.
    p.drawPath(h.front.translated(1.5, 4));
    p.restore();

    fillHair(p, h.front, hair, -100, 260);
    paintSheen(p, h.front, hair, QPointF(0, -6));
    // curly gets curls; every other style gets 44 strands from its parting.
    if (w.hair == HairStyle::curly)
        paintCurls(p, h.front, hair);
    else
        paintStrands(p, h.front, h.front, h.parting, hair, 44);
    // Depth where the hair meets the face.
    p.save();
    p.setClipPath(h.front, Qt::IntersectClip);
    // The face outline is stroked 5 wide while clipped to the hair. Only the part of the stroke
    // lying on the hair shows, which darkens the hair along the face edge.
    p.setPen(QPen(withAlpha(shade(hair, -0.4), 70), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(g.face);
    p.restore();

    for (const QPainterPath& lock : h.locks) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(hair, -0.1), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lock);
        p.setPen(QPen(withAlpha(sheenOf(hair), 110), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lock.translated(-0.6, 0));
    }
}

}  // namespace pelkora
