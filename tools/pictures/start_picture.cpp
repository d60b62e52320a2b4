/*
 * Paints the start picture in a fixed 227 by 175 drawing space, handing a painting lambda to
 * oversampled with factor 4 and returning the result as opaque RGB32. The lambda paints back to
 * front: wall, three framed portraits, panelling, shelf, letter tiles and sparkles, so each later
 * shape covers the earlier ones. Only tile saves and restores the painter; the other helpers leave
 * their last pen and brush set.
 */
#include "art.h"
#include "drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace pelkora {
namespace {

constexpr int kWidth = 227;
constexpr int kHeight = 175;
// Used both as the oversampling factor and to size each embedded portrait, so portraits get as
// many pixels as their frames cover in the final image.
constexpr int kOversample = 4;

void wall(QPainter& p) {
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, QColor(0x2E, 0x4E, 0x6E));
    g.setColorAt(0.7, QColor(0x4A, 0x72, 0x8E));
    g.setColorAt(1, QColor(0x3A, 0x5A, 0x72));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
    // Wallpaper stripes.
    for (int x = 0; x < kWidth; x += 12) p.fillRect(QRectF(x, 0, 5, 140), QColor(255, 255, 255, 12));
    fillGlow(p, QPointF(kWidth / 2.0, 40), 120, 70, QColor(255, 230, 180, 60));
}

// A framed portrait under its own little lamp.
void framed(QPainter& p, int woman, QRectF frame) {
    fillGlow(p, QPointF(frame.center().x(), frame.top() + 4), frame.width() * 0.9, QColor(255, 236, 190, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the frame shifted down and right, drawn first so the gold frame covers all but
    // one edge.
    p.drawRoundedRect(frame.translated(2.2, 2.8), 2, 2);
    QLinearGradient gold(frame.topLeft(), frame.bottomRight());
    gold.setColorAt(0, QColor(0xFF, 0xE4, 0x8A));
    gold.setColorAt(0.5, QColor(0xD2, 0x9A, 0x34));
    gold.setColorAt(1, QColor(0x9A, 0x62, 0x1C));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x6A, 0x42, 0x10), 0.6));
    p.drawRoundedRect(frame, 2, 2);
    // The frame border is 4 units on each side.
    const QRectF inner = frame.adjusted(4, 4, -4, -4);
    // For example, the left frame is 52 wide, so inner is 44 and the portrait is requested 176
    // pixels wide; the middle frame gives 52 and 208.
    const int pixels = static_cast<int>(inner.width() * kOversample);
    p.drawImage(inner, paintPortrait(woman, pixels));
    p.setPen(QPen(QColor(0x6A, 0x42, 0x10, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
    // The lamp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x2A, 0x2A));
    // A 14 by 4 bar centred on the frame and sitting 7 units above its top edge.
    p.drawRoundedRect(QRectF(frame.center().x() - 7, frame.top() - 7, 14, 4), 2, 2);
}

void tile(QPainter& p, QPointF centre, double angle, const QString& letter, bool faceDown) {
    // Translate and rotate are undone by restore, so the caller's coordinates stay unrotated.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // Half the side of the square tile, so each tile is 28 units across before rotation.
    constexpr double kHalf = 14;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(QRectF(-kHalf + 2, -kHalf + 3, 2 * kHalf, 2 * kHalf), 4, 4);
    QLinearGradient face(-kHalf, -kHalf, kHalf, kHalf);
    if (faceDown) {
        face.setColorAt(0, QColor(0xF0, 0x7A, 0x9A));
        face.setColorAt(1, QColor(0xB0, 0x3A, 0x6A));
    } else {
        face.setColorAt(0, QColor(0xFF, 0xFB, 0xEE));
        face.setColorAt(1, QColor(0xEA, 0xD2, 0xA0));
    }
    p.setPen(QPen(faceDown ? QColor(0x70, 0x18, 0x40) : QColor(0x8A, 0x62, 0x2A), 0.8));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(-kHalf + 4, -kHalf + 1.5), QPointF(kHalf - 4, -kHalf + 1.5));
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(faceDown ? QColor(255, 255, 255) : QColor(0x6A, 0x1E, 0x3A));
    // The text box is lifted by one unit from the tile square.
    p.drawText(QRectF(-kHalf, -kHalf - 1, 2 * kHalf, 2 * kHalf), Qt::AlignCenter, letter);
    p.restore();
}

void sparkle(QPainter& p, QPointF at, double size) {
    fillGlow(p, at, size * 1.6, QColor(255, 250, 210, 140));
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    // Each curve is pulled toward the centre, so the four arcs make a star with concave sides and
    // points size units out.
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 230));
    p.drawPath(star);
}

}  // namespace

QImage paintStartPicture() {
    return oversampled(QSize(kWidth, kHeight), kOversample,
                       [](QPainter& p) {
                           wall(p);
                           // A gallery of three, the middle one a little larger.
                           framed(p, 4, QRectF(17, 30, 52, 60));
                           framed(p, 0, QRectF(84, 18, 60, 72));
                           framed(p, 1, QRectF(159, 30, 52, 60));
                           // A wooden shelf with the word tiles, on panelling.
                           QLinearGradient panel(0, 150, 0, kHeight);
                           panel.setColorAt(0, QColor(0x8A, 0x56, 0x30));
                           panel.setColorAt(1, QColor(0x5A, 0x34, 0x1A));
                           p.fillRect(QRectF(0, 150, kWidth, kHeight - 150), panel);
                           // Panels start at 8, 52, 96, 140 and 184; the last ends at 220, inside
                           // the 227 width.
                           for (int x = 8; x < kWidth; x += 44) {
                               p.setPen(QPen(QColor(0x3A, 0x20, 0x0E, 140), 0.8));
                               p.setBrush(QColor(255, 220, 170, 18));
                               p.drawRoundedRect(QRectF(x, 156, 36, 15), 1.5, 1.5);
                           }
                           QLinearGradient shelf(0, 140, 0, 152);
                           shelf.setColorAt(0, QColor(0xD8, 0x9E, 0x62));
                           shelf.setColorAt(1, QColor(0x7A, 0x4A, 0x24));
                           p.setPen(Qt::NoPen);
                           p.fillRect(QRectF(0, 140, kWidth, 11), shelf);
                           p.fillRect(QRectF(0, 151, kWidth, 2), QColor(0, 0, 0, 90));
                           const std::array<const char*, 5> letters = {"И", "Г", "Р", "А", "?"};
                           const std::array<double, 5> angles = {-6, 4, -3, 5, -8};
                           // Tile centres run 44, 79, 114, 149, 184 across, and odd indices sit 3
                           // units higher, giving 124 and 121.
                           for (std::size_t i = 0; i < letters.size(); ++i)
                               tile(p, QPointF(44 + 35.0 * i, 124 - (i % 2) * 3), angles[i],
                                    QString::fromUtf8(letters[i]), i == 4);
                           sparkle(p, QPointF(76, 22), 4);
                           sparkle(p, QPointF(153, 100), 3);
                           sparkle(p, QPointF(210, 112), 3.5);
                           sparkle(p, QPointF(14, 104), 2.5);
                       })
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace pelkora
