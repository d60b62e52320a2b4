/*
 * Paints each icon as an antialiased filled disc with a black outline on a transparent square, and
 * paints the start picture as a flat 227 by 175 colour.
 */
#include "art.h"

#include <QPainter>

namespace pelkora {
namespace {

QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage disc(int size, QColor colour) {
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::black);
    // The one-pixel inset keeps the outline inside the image.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return image;
}

}  // namespace

QImage paintWindowIcon(int size) { return disc(size, QColor(200, 80, 140)); }
QImage paintCancelIcon(int size) { return disc(size, Qt::red); }
QImage paintContinueIcon(int size) { return disc(size, Qt::green); }
QImage paintPointerIcon(int size) { return disc(size, Qt::white); }

QImage paintStartPicture() {
    QImage image = blank(227, 175);
    image.fill(QColor(250, 230, 200));
    return image;
}

}  // namespace pelkora
