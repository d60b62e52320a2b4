/*
 * Paints the background scene behind each woman. paintScene seeds a generator from the picture
 * index, fills the image white and calls her scene's function from kScenes with a Canvas holding
 * the size, her variant and that generator. Each scene function paints back to front in a fixed
 * order, and every random choice takes the next value from the one shared generator. The same
 * index and size therefore give the same picture on every run, while adding or moving a draw
 * changes everything drawn after it. Vertical positions and most sizes are in full-size picture
 * units scaled by Canvas::y, and horizontal positions are fractions of the width.
 */
#include "scenes.h"

#include "art.h"
#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <random>

namespace pelkora {
namespace {

// The painting context passed to every scene helper: width and height in pixels, a variant from 0
// to 2 that indexes the per-time-of-day tables, and a reference to the generator shared by the
// whole picture.
struct Canvas {
    double w;
    double h;
    int variant;
    std::mt19937& rng;

    // A fresh distribution is made on each call, so only the generator's state carries between
    // calls. Values fall in [lo, hi).
    double u(double lo, double hi) const { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    // Returns 0 to n−1, so n must be at least 1; e.g. 80 + pick(150) gives alphas from 80 to 229.
    int pick(int n) const { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // Heights in units of a full-size picture's pixels.
    double y(double v) const { return v * h / kPictureHeight; }
};

// Day, golden hour, evening.
constexpr std::array<std::array<QRgb, 3>, 3> kSkies = {{
    {0xFF6FA8DC, 0xFFA9CDEB, 0xFFE3F0F7},
    {0xFF8FA6D1, 0xFFF2C18D, 0xFFFBE3B0},
    {0xFF1E2550, 0xFF5C4A86, 0xFFE88E72},
}};

// The variant selects a row of kSkies. The gradient runs from the top to the horizon, and the fill
// reaches two pixels past it, under whatever is drawn at the horizon next.
void sky(QPainter& p, const Canvas& c, double horizon) {
    const auto& s = kSkies[static_cast<std::size_t>(c.variant)];
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, QColor::fromRgb(s[0]));
    g.setColorAt(0.6, QColor::fromRgb(s[1]));
    g.setColorAt(1, QColor::fromRgb(s[2]));
    p.fillRect(QRectF(0, 0, c.w, horizon + 2), g);
}

// Draws six overlapping puffs in a row centred on at, spaced 0.32·size apart. The two middle puffs
// are largest at 0.435·size, and the end puffs shrink to 0.375·size. The sine offsets shift puffs
// up and down to break the outline. Draws no random values.
void cloud(QPainter& p, QPointF at, double size, const QColor& colour) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const double dx = (i - 2.5) * size * 0.32, dy = -std::sin(i * 0.9) * size * 0.12;
        fillGlow(p, at + QPointF(dx, dy), size * (0.45 - 0.03 * std::abs(i - 2.5)), withAlpha(colour, 170));
    }
}

// Clouds are pink at evening, peach at golden hour and white by day. Each cloud takes three random
// values for its position and size, with size between 60 and 120 full-size units.
void clouds(QPainter& p, const Canvas& c, int count, double top, double bottom) {
    const QColor colour = c.variant == 2   ? QColor(0xE8, 0xA0, 0xA8)
                          : c.variant == 1 ? QColor(0xFF, 0xE8, 0xD0)
                                           : QColor(255, 255, 255);
    for (int i = 0; i < count; ++i) cloud(p, {c.u(0, c.w), c.u(top, bottom)}, c.y(c.u(60, 120)), colour);
}

// Evening gives a moon made of a faint halo and a solid disc of 16 units. The other variants give
// a sun made only of a wide tinted glow and a small bright core. Draws no random values.
void sunOrMoon(QPainter& p, const Canvas& c, QPointF at) {
    if (c.variant == 2) {
        fillGlow(p, at, c.y(60), QColor(255, 250, 230, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFB, 0xF4, 0xDC));
        p.drawEllipse(at, c.y(16), c.y(16));
        return;
    }
    const QColor sun = c.variant == 1 ? QColor(255, 200, 120) : QColor(255, 250, 220);
    fillGlow(p, at, c.y(140), withAlpha(sun, 150));
    fillGlow(p, at, c.y(40), QColor(255, 255, 240, 255));
}

// Stars are scattered over the full width and from the top down to bottom, each with its own alpha
// and a radius of 0.6 to 1.6 units.
void stars(QPainter& p, const Canvas& c, int count, double bottom) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(QColor(255, 255, 240, 80 + c.pick(150)));
        const double r = c.y(c.u(0.6, 1.6));
        p.drawEllipse(QPointF(c.u(0, c.w), c.u(0, bottom)), r, r);
    }
}

// Each light is a disc whose radial gradient keeps alpha 110 to 90 over the inner 80 percent and
// then fades to 0 at the rim. colours must not be empty. Radii are given in full-size units, while
// area is in pixels.
void bokeh(QPainter& p, const Canvas& c, QRectF area, int count, const std::vector<QColor>& colours, double minR,
           double maxR) {
    for (int i = 0; i < count; ++i) {
        const QColor colour = colours[static_cast<std::size_t>(c.pick(static_cast<int>(colours.size())))];
        const QPointF at(c.u(area.left(), area.right()), c.u(area.top(), area.bottom()));
        const double r = c.y(c.u(minR, maxR));
        QRadialGradient g(at, r);
        g.setColorAt(0, withAlpha(colour, 110));
        g.setColorAt(0.8, withAlpha(colour, 90));
        g.setColorAt(1, withAlpha(colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
}

// The trunk is a closed smooth outline tapering to a point at 0.7 of the height. Fourteen leaf
// clumps, each with a radius of 0.13 to 0.22 of the height, are placed at a random angle and
// distance around a point 0.68 of the height up, spread 1.2 times wider than tall. Each clump's
// gradient centre sits up and to the left of it.
void tree(QPainter& p, const Canvas& c, QPointF base, double height, const QColor& leaves) {
    const double trunkW = height * 0.07;
    QLinearGradient bark(base.x() - trunkW, 0, base.x() + trunkW, 0);
    bark.setColorAt(0, QColor(0x6A, 0x4A, 0x34));
    bark.setColorAt(1, QColor(0x3E, 0x2A, 0x1E));
    p.setPen(Qt::NoPen);
    p.setBrush(bark);
    p.drawPath(smoothPath(
        {base + QPointF(-trunkW, 0), base + QPointF(-trunkW * 0.6, -height * 0.5), base + QPointF(0, -height * 0.7),
         base + QPointF(trunkW * 0.6, -height * 0.5), base + QPointF(trunkW, 0)},
        true));
    for (int i = 0; i < 14; ++i) {
        const double a = c.u(0, 2 * M_PI), d = c.u(0, height * 0.28);
        const QPointF at = base + QPointF(std::cos(a) * d * 1.2, -height * 0.68 + std::sin(a) * d);
        const double r = height * c.u(0.13, 0.22);
        QRadialGradient g(at + QPointF(-r * 0.3, -r * 0.4), r * 1.2);
        g.setColorAt(0, shade(leaves, 0.22));
        g.setColorAt(0.7, leaves);
        g.setColorAt(1, shade(leaves, -0.25));
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
}

// Draws four overlapping triangles. The top tier runs from the tip down to 0.35 of the height with
// a half-width of 0.14·height. Each lower tier starts 0.2 lower, ends 0.1 lower and is 0.06 wider,
// so the fourth reaches 0.05 above the base with a half-width of 0.32·height. A stub trunk 0.1 of
// the height tall finishes the tree. Uses no Canvas, so it makes no random draws.
void pine(QPainter& p, QPointF base, double height, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < 4; ++i) {
        const double top = base.y() - height * (1.0 - i * 0.2), bottom = base.y() - height * (0.35 - i * 0.1);
        const double half = height * (0.14 + i * 0.06);
        QPainterPath tier;
        tier.moveTo(base.x(), top);
        tier.lineTo(base.x() + half, bottom);
        tier.lineTo(base.x() - half, bottom);
        tier.closeSubpath();
        p.drawPath(tier);
    }
    p.setBrush(shade(colour, -0.3));
    p.drawRect(QRectF(base.x() - height * 0.025, base.y() - height * 0.1, height * 0.05, height * 0.1));
}

// Fills from top to the bottom of the canvas, with the far colour at the top blending to the near
// colour at the bottom.
void ground(QPainter& p, const Canvas& c, double top, const QColor& near, const QColor& far) {
    QLinearGradient g(0, top, 0, c.h);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.fillRect(QRectF(0, top, c.w, c.h - top), g);
}

// Warm light from the time of day laid over everything behind her.
void tint(QPainter& p, const Canvas& c) {
    // Only scenes that call tint get the overlay. Day's entry has alpha 0 and leaves the picture
    // unchanged.
    const std::array<QColor, 3> tints = {QColor(255, 255, 255, 0), QColor(255, 170, 80, 38), QColor(40, 30, 90, 60)};
    p.fillRect(QRectF(0, 0, c.w, c.h), tints[static_cast<std::size_t>(c.variant)]);
}

// Park with the horizon at 300 units, painted in this order: sky, clouds, sun, a row of far
// bushes, the ground, the path and four trees. The ground starts 5 units above the horizon so it
// laps over the foot of the bushes. Golden hour swaps in pink leaves and adds blossom lights over
// the whole picture.
void park(QPainter& p, const Canvas& c) {
    const double horizon = c.y(300);
    sky(p, c, horizon);
    clouds(p, c, 4, c.y(20), c.y(160));
    sunOrMoon(p, c, {c.w * 0.8, c.y(70)});
    const QColor far = c.variant == 1 ? QColor(0x8A, 0xA8, 0x6A) : QColor(0x6F, 0x9E, 0x66);
    p.setPen(Qt::NoPen);
    // Placing the sixteen bushes at i/15 of the width puts the first and last exactly on the
    // edges.
    for (int i = 0; i < 16; ++i)
        fillGlow(p, {c.w * i / 15.0, horizon - c.y(10)}, c.y(c.u(45, 70)), c.y(c.u(35, 60)), withAlpha(far, 230));
    ground(p, c, horizon - c.y(5), QColor(0x5C, 0x9A, 0x48), QColor(0x86, 0xB8, 0x62));
    QLinearGradient path(0, horizon, 0, c.h);
    path.setColorAt(0, QColor(0xE6, 0xD6, 0xB4));
    path.setColorAt(1, QColor(0xCF, 0xB8, 0x8E));
    p.setBrush(path);
    // The path narrows from 0.2 to 0.8 of the width at the bottom to 0.46 to 0.54 at the horizon.
    p.drawPath(smoothPath({{c.w * 0.46, horizon}, {c.w * 0.54, horizon}, {c.w * 0.8, c.h}, {c.w * 0.2, c.h}}, true));
    const QColor leaves = c.variant == 1 ? QColor(0xE8, 0xA8, 0xC0) : QColor(0x4E, 0x8A, 0x3E);
    // The two large edge trees are drawn before the two small ones, so the small ones lie on top
    // wherever they meet.
    tree(p, c, {c.w * 0.08, horizon + c.y(30)}, c.y(330), leaves);
    tree(p, c, {c.w * 0.93, horizon + c.y(20)}, c.y(300), shade(leaves, -0.08));
    tree(p, c, {c.w * 0.33, horizon}, c.y(150), shade(leaves, -0.15));
    tree(p, c, {c.w * 0.7, horizon + c.y(4)}, c.y(170), shade(leaves, -0.1));
    if (c.variant == 1) bokeh(p, c, {0, 0, c.w, c.h}, 30, {QColor(255, 200, 220), QColor(255, 255, 255)}, 3, 7);
}

// Seaside with the horizon at 290 units. The sun stands 30 units above the horizon at golden hour
// and at 80 units otherwise. The sea band covers 290 to 430 units, and the sand shape from about
// 410 down overlaps its lower edge.
void seaside(QPainter& p, const Canvas& c) {
    const double horizon = c.y(290);
    sky(p, c, horizon);
    clouds(p, c, 3, c.y(30), c.y(150));
    if (c.variant == 2) stars(p, c, 60, c.y(200));
    const QPointF sun(c.w * 0.25, c.variant == 1 ? horizon - c.y(30) : c.y(80));
    sunOrMoon(p, c, sun);
    const std::array<QColor, 3> seaTop = {QColor(0x4C, 0x94, 0xC0), QColor(0xD8, 0x9A, 0x70), QColor(0x2C, 0x34, 0x68)};
    const std::array<QColor, 3> seaNear = {QColor(0x2E, 0x7A, 0xA8), QColor(0x8C, 0x6A, 0x7A),
                                           QColor(0x1C, 0x22, 0x48)};
    QLinearGradient sea(0, horizon, 0, c.y(420));
    sea.setColorAt(0, seaTop[static_cast<std::size_t>(c.variant)]);
    sea.setColorAt(1, seaNear[static_cast<std::size_t>(c.variant)]);
    p.fillRect(QRectF(0, horizon, c.w, c.y(140)), sea);
    p.setPen(Qt::NoPen);
    // spread grows with depth below the horizon; at 420 units it is 0.8·130 + 20 = 124 units
    // either side of the sun, which gives a widening path of glitter.
    for (int i = 0; i < 70; ++i) {  // glitter under the sun
        const double y = c.u(horizon + c.y(4), c.y(420));
        const double spread = (y - horizon) * 0.8 + c.y(20);
        p.setBrush(QColor(255, 245, 220, 60 + c.pick(120)));
        p.drawRect(QRectF(sun.x() + c.u(-spread, spread), y, c.y(c.u(6, 20)), c.y(1.5)));
    }
    // A sail far out.
    p.setBrush(QColor(255, 255, 255, 220));
    const QPointF boat(c.w * 0.82, horizon - c.y(2));
    QPainterPath sail;
    sail.moveTo(boat + QPointF(0, -c.y(28)));
    sail.lineTo(boat + QPointF(c.y(12), 0));
    sail.lineTo(boat);
    sail.closeSubpath();
    p.drawPath(sail);
    QLinearGradient sand(0, c.y(410), 0, c.h);
    sand.setColorAt(0, QColor(0xEE, 0xDC, 0xB4));
    sand.setColorAt(1, QColor(0xD8, 0xBE, 0x8E));
    p.setBrush(sand);
    p.drawPath(smoothPath({{-10, c.y(425)},
                           {c.w * 0.3, c.y(412)},
                           {c.w * 0.7, c.y(430)},
                           {c.w + 10, c.y(418)},
                           {c.w + 10, c.h + 10},
                           {-10, c.h + 10}},
                          true));
    // The foam line follows the sand's top edge one unit higher.
    p.setPen(QPen(QColor(255, 255, 255, 160), c.y(3)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(
        smoothPath({{-10, c.y(424)}, {c.w * 0.3, c.y(411)}, {c.w * 0.7, c.y(429)}, {c.w + 10, c.y(417)}}, false));
    tint(p, c);
}

// Library with rows of shelves every 96 units from 10 units down. Each row is filled left to right
// with books until it passes the right edge.
void library(QPainter& p, const Canvas& c) {
    const std::array<QColor, 3> walls = {QColor(0x8A, 0x5E, 0x3C), QColor(0x7A, 0x4E, 0x30), QColor(0x4A, 0x32, 0x26)};
    p.fillRect(QRectF(0, 0, c.w, c.h), walls[static_cast<std::size_t>(c.variant)]);
    const std::array<QColor, 8> spines = {QColor(0x8C, 0x2F, 0x2F), QColor(0x2F, 0x4F, 0x7A), QColor(0x3A, 0x6A, 0x44),
                                          QColor(0xC8, 0x9A, 0x3A), QColor(0x5A, 0x3A, 0x6A), QColor(0xD8, 0xC8, 0xA8),
                                          QColor(0x2A, 0x2A, 0x32), QColor(0xA8, 0x5A, 0x2C)};
    const double shelf = c.y(96);
    for (double top = c.y(10); top < c.h; top += shelf) {
        // Starting 0 to 20 pixels left of the edge cuts off the first book of each row at a
        // different place.
        double x = -c.u(0, 20);
        while (x < c.w) {
            const double bw = c.y(c.u(9, 18)), bh = c.y(c.u(58, 80));
            const QColor spine = spines[static_cast<std::size_t>(c.pick(8))];
            QLinearGradient g(x, 0, x + bw, 0);
            g.setColorAt(0, shade(spine, 0.15));
            g.setColorAt(1, shade(spine, -0.3));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            // Each book stands on the board top, 10 units above the next row. Its gold band sits
            // 80 percent of the way up the spine.
            p.drawRect(QRectF(x, top + shelf - c.y(10) - bh, bw, bh));
            p.setBrush(QColor(0xE8, 0xC8, 0x70, 150));
            p.drawRect(QRectF(x + bw * 0.15, top + shelf - c.y(10) - bh * 0.8, bw * 0.7, c.y(2)));
            x += bw + c.y(c.u(0.5, 2));
            // One book in nine is followed by a gap of 10 to 30 units.
            if (c.pick(9) == 0) x += c.y(c.u(10, 30));
        }
        QLinearGradient board(0, top + shelf - c.y(10), 0, top + shelf);
        board.setColorAt(0, QColor(0xA8, 0x74, 0x48));
        board.setColorAt(1, QColor(0x5A, 0x38, 0x22));
        // The board is 12 units tall and starts 10 units above the next row, so it laps 2 units
        // into that row.
        p.fillRect(QRectF(0, top + shelf - c.y(10), c.w, c.y(12)), board);
    }
    fillGlow(p, {c.w * 0.78, c.y(90)}, c.y(230), QColor(255, 210, 140, c.variant == 2 ? 140 : 90));
    // After the lamp glow, a translucent brown layer darkens everything before the time-of-day
    // tint.
    p.fillRect(QRectF(0, 0, c.w, c.h), QColor(30, 16, 8, 70));
    tint(p, c);
}

// Windows are 7 by 10 units on a grid 14 across and 19 down, kept inside the building. Each window
// is lit with probability lit, and one in five lit windows is pale rather than amber. Each grid
// cell takes one random value, plus one more when lit.
void windowsOf(QPainter& p, const Canvas& c, QRectF building, double lit) {
    const double ww = c.y(7), wh = c.y(10);
    for (double y = building.top() + c.y(10); y < building.bottom() - wh; y += c.y(19))
        for (double x = building.left() + c.y(6); x < building.right() - ww; x += c.y(14)) {
            if (c.u(0, 1) > lit) continue;
            p.setBrush(c.pick(5) == 0 ? QColor(0xFF, 0xF0, 0xC8) : QColor(0xF8, 0xC8, 0x68));
            p.drawRect(QRectF(x, y, ww, wh));
        }
}

// Night city with its own gradient sky, which only turns pinker low down at evening, plus stars
// and a moon in every variant. The back row of buildings is taller (tops at 150 to 260 units),
// lighter and 35 percent lit. The front row is lower (tops at 230 to 340), darker, 50 percent lit
// and drawn after, so it stands in front. Bokeh lights fill the band from 300 to 530 units.
void nightCity(QPainter& p, const Canvas& c) {
    QLinearGradient g(0, 0, 0, c.h);
    g.setColorAt(0, QColor(0x0E, 0x12, 0x2E));
    g.setColorAt(0.6, c.variant == 2 ? QColor(0x4A, 0x24, 0x5E) : QColor(0x2A, 0x30, 0x62));
    g.setColorAt(1, c.variant == 2 ? QColor(0x9A, 0x4A, 0x6A) : QColor(0x5A, 0x4A, 0x6A));
    p.fillRect(QRectF(0, 0, c.w, c.h), g);
    stars(p, c, 90, c.y(250));
    fillGlow(p, {c.w * 0.82, c.y(70)}, c.y(50), QColor(255, 250, 230, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFB, 0xF4, 0xDC));
    p.drawEllipse(QPointF(c.w * 0.82, c.y(70)), c.y(15), c.y(15));
    for (int layer = 0; layer < 2; ++layer) {
        double x = -c.y(10);
        const QColor wall = layer == 0 ? QColor(0x22, 0x26, 0x48) : QColor(0x14, 0x16, 0x2C);
        while (x < c.w) {
            const double bw = c.y(c.u(40, 80));
            const double top = c.y(layer == 0 ? c.u(150, 260) : c.u(230, 340));
            const QRectF b(x, top, bw, c.h - top);
            p.setBrush(wall);
            p.drawRect(b);
            windowsOf(p, c, b, layer == 0 ? 0.35 : 0.5);
            x += bw + c.y(c.u(2, 8));
        }
    }
    const std::vector<QColor> lights =
        c.variant == 2 ? std::vector<QColor>{QColor(255, 90, 160), QColor(120, 200, 255), QColor(255, 200, 110)}
                       : std::vector<QColor>{QColor(255, 200, 110), QColor(255, 150, 80), QColor(255, 240, 200)};
    bokeh(p, c, {0, c.y(300), c.w, c.y(230)}, 40, lights, 8, 22);
}

// The roof overhangs 8 units on each side and rises 0.45 of the width. The snow is the roof
// clipped to a rectangle that ends 0.25 of the width above the eaves, so the roof is white from
// the apex down 0.2 of the width. Windows are 16 by 22 units on a 30 by 42 grid with a white sill
// under each, and lit windows get a glow.
void house(QPainter& p, const Canvas& c, QRectF body, const QColor& wall, bool evening) {
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(body);
    QPainterPath roof;
    roof.moveTo(body.left() - c.y(8), body.top());
    roof.lineTo(body.center().x(), body.top() - body.width() * 0.45);
    roof.lineTo(body.right() + c.y(8), body.top());
    roof.closeSubpath();
    p.setBrush(QColor(0x7A, 0x4A, 0x3A));
    p.drawPath(roof);
    p.setBrush(QColor(0xF6, 0xF8, 0xFC));  // snow on the roof
    p.drawPath(roof.intersected([&] {
        QPainterPath top;
        top.addRect(QRectF(body.left() - 20, body.top() - body.width(), body.width() + 40, body.width() * 0.75));
        return top;
    }()));
    for (double y = body.top() + c.y(16); y < body.bottom() - c.y(30); y += c.y(42))
        for (double x = body.left() + c.y(12); x < body.right() - c.y(20); x += c.y(30)) {
            const QRectF win(x, y, c.y(16), c.y(22));
            p.setBrush(evening ? QColor(0xFF, 0xD0, 0x78) : QColor(0xC8, 0xDA, 0xEA));
            p.drawRect(win);
            if (evening) fillGlow(p, win.center(), c.y(26), QColor(255, 200, 110, 60));
            p.setBrush(QColor(0xF6, 0xF8, 0xFC));
            p.drawRect(QRectF(x - c.y(2), y + c.y(22), c.y(20), c.y(3)));
        }
}

// Winter street with houses side by side and 10-unit gaps between them, darkened at evening.
// Windows are lit at golden hour and evening. After the houses come the ground from 440 units, a
// street lamp at 0.88 of the width and a pale haze. The 220 snowflakes are drawn last, so they
// fall in front of everything.
void winterStreet(QPainter& p, const Canvas& c) {
    const bool evening = c.variant == 2;
    QLinearGradient g(0, 0, 0, c.h);
    g.setColorAt(0, evening          ? QColor(0x2C, 0x3A, 0x6A)
                    : c.variant == 1 ? QColor(0xB8, 0xB0, 0xC8)
                                     : QColor(0xB8, 0xCA, 0xDC));
    g.setColorAt(1, evening ? QColor(0x8A, 0x8A, 0xB8) : QColor(0xE8, 0xEC, 0xF2));
    p.fillRect(QRectF(0, 0, c.w, c.h), g);
    const std::array<QColor, 4> walls = {QColor(0xC8, 0x7A, 0x5A), QColor(0xD8, 0xC0, 0x8A), QColor(0x8A, 0x9E, 0xB8),
                                         QColor(0xB8, 0x8A, 0x9A)};
    double x = -c.y(20);
    int i = 0;
    while (x < c.w) {
        const double bw = c.y(c.u(90, 130)), top = c.y(c.u(170, 230));
        // i counts houses, so the four wall colours repeat every fourth house.
        QColor wall = walls[static_cast<std::size_t>(i++ % 4)];
        if (evening) wall = shade(wall, -0.35);
        house(p, c, QRectF(x, top, bw, c.h - top), wall, evening || c.variant == 1);
        x += bw + c.y(10);
    }
    ground(p, c, c.y(440), QColor(0xDE, 0xE6, 0xF2), QColor(0xF6, 0xF8, 0xFC));
    // A street lamp.
    const double lx = c.w * 0.88;
    p.setBrush(QColor(0x2A, 0x2E, 0x3A));
    p.drawRect(QRectF(lx - c.y(3), c.y(150), c.y(6), c.y(300)));
    p.drawRoundedRect(QRectF(lx - c.y(12), c.y(130), c.y(24), c.y(26)), c.y(4), c.y(4));
    p.setBrush(QColor(0xFF, 0xE4, 0xA0));
    p.drawRect(QRectF(lx - c.y(8), c.y(135), c.y(16), c.y(16)));
    fillGlow(p, {lx, c.y(143)}, c.y(80), QColor(255, 220, 150, evening ? 150 : 80));
    p.fillRect(QRectF(0, 0, c.w, c.h), QColor(230, 236, 248, 50));  // haze of falling snow
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 220; ++k) {
        const double r = c.y(c.u(1.2, 3.6));
        p.setBrush(QColor(255, 255, 255, 150 + c.pick(100)));
        p.drawEllipse(QPointF(c.u(0, c.w), c.u(0, c.h)), r, r);
    }
}

// Café with a wall coloured by variant and a window on the right from 0.58 to 0.94 of the width,
// framed by five bars: top, sill, centre mullion and both sides. It adds three shelves of cups on
// the left, three pendant lamps at 0.15, 0.5 and 0.85 of the width, warm lights near the ceiling
// and a counter from 430 units down. No tint is laid over it.
void cafe(QPainter& p, const Canvas& c) {
    const std::array<QColor, 3> walls = {QColor(0xE8, 0xD6, 0xBC), QColor(0xC8, 0x8A, 0x62), QColor(0x5A, 0x3E, 0x36)};
    const QColor wall = walls[static_cast<std::size_t>(c.variant)];
    p.fillRect(QRectF(0, 0, c.w, c.h), wall);
    // A big window with the street outside.
    const QRectF window(c.w * 0.58, c.y(60), c.w * 0.36, c.y(300));
    QLinearGradient out(0, window.top(), 0, window.bottom());
    out.setColorAt(0, c.variant == 2 ? QColor(0x20, 0x28, 0x50) : QColor(0xBC, 0xD8, 0xEA));
    out.setColorAt(1, c.variant == 2 ? QColor(0x6A, 0x4A, 0x6A) : QColor(0xE8, 0xF0, 0xE8));
    p.setPen(Qt::NoPen);
    p.setBrush(out);
    p.drawRect(window);
    p.setBrush(QColor(0x5A, 0x3A, 0x2A));
    p.drawRect(QRectF(window.left() - c.y(6), window.top() - c.y(6), window.width() + c.y(12), c.y(8)));
    p.drawRect(QRectF(window.left() - c.y(6), window.bottom(), window.width() + c.y(12), c.y(10)));
    p.drawRect(QRectF(window.center().x() - c.y(3), window.top(), c.y(6), window.height()));
    p.drawRect(QRectF(window.left() - c.y(6), window.top(), c.y(6), window.height()));
    p.drawRect(QRectF(window.right(), window.top(), c.y(6), window.height()));
    // Shelves of cups on the left.
    for (int row = 0; row < 3; ++row) {
        const double y = c.y(120 + row * 80);
        p.setBrush(QColor(0x7A, 0x52, 0x36));
        p.drawRect(QRectF(0, y, c.w * 0.3, c.y(7)));
        for (int k = 0; k < 5; ++k) {
            // The hue steps 40 along a shelf and 70 between shelves; e.g. row 1, cup 2 gives (70 +
            // 80) mod 360 = 150. Draws no random value.
            const QColor cupColour = QColor::fromHsv((row * 70 + k * 40) % 360, 70, 235);
            p.setBrush(cupColour);
            p.drawRoundedRect(QRectF(c.w * 0.02 + k * c.y(24), y - c.y(20), c.y(16), c.y(20)), c.y(3), c.y(3));
        }
    }
    // Pendant lamps.
    for (int k = 0; k < 3; ++k) {
        const double lx = c.w * (0.15 + 0.35 * k);
        p.setPen(QPen(QColor(0x2A, 0x2A, 0x2A), c.y(1.5)));
        p.drawLine(QPointF(lx, 0), QPointF(lx, c.y(50)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x3A, 0x36));
        p.drawPath(smoothPath(
            {{lx - c.y(18), c.y(70)}, {lx - c.y(6), c.y(48)}, {lx + c.y(6), c.y(48)}, {lx + c.y(18), c.y(70)}}, true));
        fillGlow(p, {lx, c.y(74)}, c.y(70), QColor(255, 210, 130, 150));
    }
    bokeh(p, c, {0, c.y(20), c.w, c.y(60)}, 24, {QColor(255, 220, 150), QColor(255, 240, 210)}, 4, 9);
    QLinearGradient counter(0, c.y(430), 0, c.h);
    counter.setColorAt(0, QColor(0x8A, 0x5A, 0x3A));
    counter.setColorAt(1, QColor(0x5A, 0x38, 0x24));
    p.fillRect(QRectF(0, c.y(430), c.w, c.h), counter);
}

// Garden with the horizon at 250 units. It has hedge bumps on the horizon, a solid hedge below,
// 420 flowers over the hedge and then an arch of roses.
void garden(QPainter& p, const Canvas& c) {
    const double horizon = c.y(250);
    sky(p, c, horizon);
    clouds(p, c, 3, c.y(20), c.y(120));
    p.setPen(Qt::NoPen);
    const QColor hedge = c.variant == 2 ? QColor(0x2E, 0x4A, 0x3A) : QColor(0x3E, 0x72, 0x42);
    for (int i = 0; i < 26; ++i)
        fillGlow(p, {c.w * i / 25.0, horizon + c.y(20)}, c.y(c.u(40, 60)), shade(hedge, c.u(-0.1, 0.1)));
    p.fillRect(QRectF(0, horizon + c.y(20), c.w, c.h), hedge);
    const bool lavender = c.variant == 1;
    const std::vector<QColor> blossoms =
        lavender ? std::vector<QColor>{QColor(0x9A, 0x7A, 0xD0), QColor(0xB8, 0x9A, 0xE0), QColor(0x7A, 0x5A, 0xB0)}
                 : std::vector<QColor>{QColor(0xE8, 0x5A, 0x6A), QColor(0xF4, 0xA0, 0xB0), QColor(0xFF, 0xF0, 0xF0),
                                       QColor(0xF0, 0xC0, 0x40)};
    for (int k = 0; k < 420; ++k) {
        const double y = c.u(horizon, c.h);
        // Flowers grow with distance below the horizon, from 2 units at the horizon to 9 at the
        // bottom edge, so halfway down they are 5.5.
        const double r = c.y(2 + 7 * (y - horizon) / (c.h - horizon));
        const QColor colour = blossoms[static_cast<std::size_t>(c.pick(static_cast<int>(blossoms.size())))];
        p.setBrush(c.variant == 2 ? shade(colour, -0.3) : colour);
        // Lavender spikes are thin upright ellipses 0.5r wide and 1.4r tall.
        if (lavender)
            p.drawEllipse(QPointF(c.u(0, c.w), y), r * 0.5, r * 1.4);
        else
            p.drawEllipse(QPointF(c.u(0, c.w), y), r, r);
    }
    // An arch of roses.
    p.setPen(QPen(QColor(0xF2, 0xEE, 0xE6), c.y(8)));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 2880 draws the upper half of the ellipse. Its
    // centre is at (0.5 of the width, 250 units) with half-axes of 0.4 of the width and 170 units,
    // which match the rose positions below.
    p.drawArc(QRectF(c.w * 0.1, c.y(80), c.w * 0.8, c.y(340)), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 40; ++k) {
        const double a = c.u(0, M_PI);
        const QPointF at(c.w * 0.5 + std::cos(a) * c.w * 0.4, c.y(250) - std::sin(a) * c.y(170));
        p.setBrush(QColor(0x4E, 0x8A, 0x4A));
        p.drawEllipse(at + QPointF(c.y(5), c.y(4)), c.y(7), c.y(4));
        // Roses use only the first two blossom colours.
        p.setBrush(blossoms[static_cast<std::size_t>(c.pick(2))]);
        p.drawEllipse(at, c.y(6), c.y(6));
    }
    tint(p, c);
}

// Mountains with three ridges drawn farthest and lightest first, with bases at 200, 255 and 310
// units. The two nearer ridges are shifted 40 units further down.
void mountains(QPainter& p, const Canvas& c) {
    const double horizon = c.y(330);
    sky(p, c, horizon);
    clouds(p, c, 3, c.y(30), c.y(140));
    sunOrMoon(p, c, {c.w * 0.75, c.y(110)});
    const std::array<QColor, 3> ranges = {QColor(0x9A, 0xA8, 0xC8), QColor(0x6E, 0x80, 0xA8), QColor(0x4A, 0x5E, 0x82)};
    for (int layer = 0; layer < 3; ++layer) {
        std::vector<QPointF> ridge;
        const double base = c.y(200 + layer * 55);
        ridge.emplace_back(-10, c.h + 10);
        for (int k = 0; k <= 8; ++k) {
            // Even points dip 20 to 60 units below the base and odd points rise 50 to 110 above
            // it, which gives four peaks between five low points. Closing points below both bottom
            // corners make the polygon cover everything beneath the ridge.
            const double peak = (k % 2 == 0) ? c.y(c.u(20, 60)) : -c.y(c.u(50, 110));
            ridge.emplace_back(c.w * k / 8.0, base + peak + (layer == 0 ? 0 : c.y(40)));
        }
        ridge.emplace_back(c.w + 10, c.h + 10);
        // At golden hour each ridge colour is mixed with a warm tone at 0.3.
        const QColor colour = c.variant == 1
                                  ? mix(ranges[static_cast<std::size_t>(layer)], QColor(0xD8, 0x90, 0x7A), 0.3)
                                  : ranges[static_cast<std::size_t>(layer)];
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        QPainterPath shape;
        shape.moveTo(ridge[0]);
        for (std::size_t k = 1; k < ridge.size(); ++k) shape.lineTo(ridge[k]);
        shape.closeSubpath();
        p.drawPath(shape);
        if (layer == 0) {  // snow on the far peaks
            p.setBrush(QColor(255, 255, 255, 220));
            QPainterPath snow;
            // Only the far ridge gets snow, on the part higher than 55 units above its base.
            snow.addRect(QRectF(0, 0, c.w, base - c.y(55)));
            p.drawPath(shape.intersected(snow));
        }
    }
    ground(p, c, c.y(400), QColor(0x3E, 0x6A, 0x3A), QColor(0x6A, 0x8E, 0x4E));
    // Pines are placed in random order, so a later pine covers an earlier one wherever they
    // overlap.
    for (int k = 0; k < 12; ++k)
        pine(p, {c.u(0, c.w), c.y(c.u(410, 470))}, c.y(c.u(70, 130)), QColor(0x24, 0x4A, 0x32));
    tint(p, c);
}

// Lake whose sky is always a later hour than the variant: day shows golden hour, and golden hour
// and evening both show evening. The sun or moon follows the variant itself.
void lake(QPainter& p, const Canvas& c) {
    const double horizon = c.y(300);
    // The derived canvas shares the same generator, so its draws stay in the one sequence.
    Canvas evening{c.w, c.h, c.variant == 0 ? 1 : 2, c.rng};
    sky(p, evening, horizon);
    clouds(p, evening, 4, c.y(40), c.y(200));
    const QPointF sun(c.w * 0.6, horizon - c.y(25));
    sunOrMoon(p, c, sun);
    p.setPen(Qt::NoPen);
    const QColor shore = c.variant == 0 ? QColor(0x3A, 0x34, 0x4A) : QColor(0x2A, 0x2A, 0x44);
    for (int k = 0; k < 30; ++k) fillGlow(p, {c.w * k / 29.0, horizon}, c.y(c.u(20, 36)), c.y(c.u(14, 26)), shore);
    p.fillRect(QRectF(0, horizon - c.y(4), c.w, c.y(8)), shore);
    // Water mirrors the sky.
    QLinearGradient water(0, horizon, 0, c.h);
    // The sky colours are used in reverse, so the horizon colour sits at the top of the water.
    water.setColorAt(0, QColor::fromRgb(kSkies[static_cast<std::size_t>(evening.variant)][2]));
    water.setColorAt(0.5, QColor::fromRgb(kSkies[static_cast<std::size_t>(evening.variant)][1]));
    water.setColorAt(1, shade(QColor::fromRgb(kSkies[static_cast<std::size_t>(evening.variant)][0]), -0.2));
    p.fillRect(QRectF(0, horizon + c.y(4), c.w, c.h), water);
    for (int k = 0; k < 80; ++k) {
        const double y = c.u(horizon + c.y(6), c.h);
        p.setBrush(QColor(255, 235, 200, 50 + c.pick(120)));
        const double spread = c.y(30) + (y - horizon) * 0.5;
        p.drawRect(QRectF(sun.x() + c.u(-spread, spread), y, c.y(c.u(8, 30)), c.y(1.6)));
    }
    p.setPen(QPen(QColor(0x2A, 0x30, 0x22), c.y(2)));
    for (int k = 0; k < 40; ++k) {  // reeds in the corners
        // The first twenty reeds go in the left fifth and the rest in the right fifth.
        const double x = k < 20 ? c.u(0, c.w * 0.2) : c.u(c.w * 0.8, c.w);
        const double top = c.y(c.u(360, 440));
        p.drawLine(QPointF(x, c.h), QPointF(x + c.y(c.u(-8, 8)), top));
    }
}

// Autumn forest with no sky. It has nine half-transparent trunks, 90 leaf glows across the top 260
// units, ground from 400 units and then 60 falling leaves. The variant only changes the top of the
// background gradient.
void autumnForest(QPainter& p, const Canvas& c) {
    QLinearGradient g(0, 0, 0, c.h);
    g.setColorAt(0, c.variant == 1 ? QColor(0xF2, 0xC8, 0x8A) : QColor(0xE8, 0xD8, 0xB0));
    g.setColorAt(1, QColor(0xC8, 0x8A, 0x4A));
    p.fillRect(QRectF(0, 0, c.w, c.h), g);
    const std::array<QColor, 4> leaves = {QColor(0xD8, 0x6A, 0x2A), QColor(0xE8, 0xA8, 0x3A), QColor(0xB8, 0x3A, 0x2A),
                                          QColor(0xC8, 0x8A, 0x2A)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 9; ++k) {
        // Trunk k sits near k/8 of the width, jittered by up to 0.3 of a spacing.
        const double x = c.w * (k + c.u(-0.3, 0.3)) / 8.0;
        p.setBrush(QColor(0x5A, 0x3E, 0x2E, 200));
        p.drawRect(QRectF(x - c.y(7), c.y(60), c.y(14), c.h));
    }
    for (int k = 0; k < 90; ++k) {
        const QColor leaf = leaves[static_cast<std::size_t>(c.pick(4))];
        fillGlow(p, {c.u(-20, c.w + 20), c.u(-20, c.y(260))}, c.y(c.u(30, 60)), withAlpha(leaf, 200));
    }
    ground(p, c, c.y(400), QColor(0x9A, 0x52, 0x22), QColor(0xC8, 0x7A, 0x36));
    for (int k = 0; k < 60; ++k) {  // falling leaves
        // save and restore keep each leaf's translate and rotate from adding up into the next
        // leaf.
        p.save();
        p.translate(c.u(0, c.w), c.u(0, c.h));
        p.rotate(c.u(0, 360));
        p.setBrush(leaves[static_cast<std::size_t>(c.pick(4))]);
        p.drawEllipse(QPointF(0, 0), c.y(6), c.y(3));
        p.restore();
    }
    fillGlow(p, {c.w * 0.2, c.y(80)}, c.y(200), QColor(255, 240, 200, 90));
}

// Meadow with two hill shapes, the farther and lighter one first, then 500 flowers.
void meadow(QPainter& p, const Canvas& c) {
    const double horizon = c.y(320);
    sky(p, c, horizon);
    clouds(p, c, 5, c.y(30), c.y(200));
    sunOrMoon(p, c, {c.w * 0.85, c.y(60)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0xB8, 0x6A));
    p.drawPath(smoothPath({{-10, horizon},
                           {c.w * 0.3, horizon - c.y(40)},
                           {c.w * 0.7, horizon - c.y(10)},
                           {c.w + 10, horizon - c.y(50)},
                           {c.w + 10, c.h},
                           {-10, c.h}},
                          true));
    p.setBrush(QColor(0x6A, 0xA4, 0x4E));
    p.drawPath(smoothPath({{-10, horizon + c.y(40)},
                           {c.w * 0.4, horizon + c.y(10)},
                           {c.w + 10, horizon + c.y(50)},
                           {c.w + 10, c.h},
                           {-10, c.h}},
                          true));
    const std::vector<QColor> flowers = c.variant == 1
                                            ? std::vector<QColor>{QColor(0xF8, 0xD0, 0x38), QColor(0xF0, 0xA0, 0x30)}
                                            : std::vector<QColor>{QColor(255, 255, 255), QColor(0xF8, 0xD8, 0x48),
                                                                  QColor(0xE8, 0x6A, 0x8A), QColor(0x8A, 0x9A, 0xE8)};
    for (int k = 0; k < 500; ++k) {
        const double y = c.u(horizon, c.h);
        // The radius runs from 1.5 units at the horizon to 7.5 at the bottom, and each flower is a
        // slightly flattened ellipse.
        const double r = c.y(1.5 + 6 * (y - horizon) / (c.h - horizon));
        p.setBrush(flowers[static_cast<std::size_t>(c.pick(static_cast<int>(flowers.size())))]);
        p.drawEllipse(QPointF(c.u(0, c.w), y), r, r * 0.8);
    }
    tint(p, c);
}

// Gallery with four framed paintings, then a floor from 440 units.
void gallery(QPainter& p, const Canvas& c) {
    const std::array<QColor, 2> walls = {QColor(0xEC, 0xE6, 0xDC), QColor(0x3A, 0x44, 0x52)};
    // Using variant mod 2 gives day and evening the light wall and golden hour the dark one.
    const QColor wall = walls[static_cast<std::size_t>(c.variant % 2)];
    p.fillRect(QRectF(0, 0, c.w, c.h), wall);
    // Frames with paintings of simple shapes.
    const std::array<QRectF, 4> frames = {
        QRectF(c.w * 0.03, c.y(90), c.w * 0.24, c.y(150)), QRectF(c.w * 0.36, c.y(50), c.w * 0.3, c.y(120)),
        QRectF(c.w * 0.74, c.y(100), c.w * 0.22, c.y(170)), QRectF(c.w * 0.05, c.y(290), c.w * 0.2, c.y(110))};
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const QRectF f = frames[k];
        fillGlow(p, {f.center().x(), f.top()}, f.width() * 0.9, QColor(255, 240, 210, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xB8, 0x8A, 0x3A));
        p.drawRect(f.adjusted(-c.y(6), -c.y(6), c.y(6), c.y(6)));
        QLinearGradient canvas(f.topLeft(), f.bottomRight());
        // Each painting's hues step by 80; e.g. frame 3 has a canvas running from hue 260 to 300
        // and a disc at (240 + 200) mod 360 = 80.
        canvas.setColorAt(0, QColor::fromHsv(static_cast<int>(k * 80 + 20) % 360, 90, 235));
        canvas.setColorAt(1, QColor::fromHsv(static_cast<int>(k * 80 + 60) % 360, 120, 190));
        p.setBrush(canvas);
        p.drawRect(f);
        p.setBrush(QColor::fromHsv(static_cast<int>(k * 80 + 200) % 360, 140, 200, 200));
        p.drawEllipse(f.center() + QPointF(f.width() * 0.15, -f.height() * 0.1), f.width() * 0.2, f.width() * 0.2);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawRect(QRectF(f.left() + f.width() * 0.1, f.top() + f.height() * 0.6, f.width() * 0.5, f.height() * 0.12));
    }
    QLinearGradient floor(0, c.y(440), 0, c.h);
    floor.setColorAt(0, QColor(0xA8, 0x7A, 0x50));
    floor.setColorAt(1, QColor(0x7A, 0x52, 0x34));
    p.fillRect(QRectF(0, c.y(440), c.w, c.h), floor);
    // A strip 6 units tall, drawn in a shade of the wall colour, sits just above the floor's edge.
    p.fillRect(QRectF(0, c.y(434), c.w, c.y(6)), shade(wall, -0.2));
}

using SceneFunction = void (*)(QPainter&, const Canvas&);
// Indexed by Scene.
constexpr std::array<SceneFunction, kSceneCount> kScenes = {
    park, seaside, library, nightCity, winterStreet, cafe, garden, mountains, lake, autumnForest, meadow, gallery};
// A list shorter than kSceneCount leaves the trailing entries null, so checking the last entry
// fails the build when a scene has no function. The order still has to match Scene by hand.
static_assert(kScenes.back() != nullptr, "a function for every scene");

}  // namespace

// index must be a valid position in kWomen. The woman's scene and variant choose the scene
// function and its colours. Seeding with 1000 + index gives each woman's picture its own fixed
// random sequence. The white fill shows wherever a scene leaves pixels unpainted.
QImage paintScene(int index, QSize size) {
    const Woman& w = kWomen[static_cast<std::size_t>(index)];
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    std::mt19937 rng(static_cast<unsigned>(1000 + index));
    const Canvas canvas{double(size.width()), double(size.height()), w.variant, rng};
    kScenes[static_cast<std::size_t>(w.scene)](p, canvas);
    return image;
}

}  // namespace pelkora
