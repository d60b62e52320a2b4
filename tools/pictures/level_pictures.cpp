#include "art.h"
#include "drawing.h"
#include "figure.h"
#include "scenes.h"
#include "women.h"

#include <QPainter>

namespace pelkora {
namespace {

constexpr int kPictureOversample = 2;
constexpr int kPortraitOversample = 8;
// Where her head sits in the full-size picture, and how large she is there.
constexpr double kHeadTop = 150;
constexpr double kFigureScale = 0.95;
// The square of figure units a portrait shows.
constexpr double kPortraitSpan = 222;
constexpr double kPortraitCentreY = 9;

const Woman& woman(int index) { return kWomen[static_cast<std::size_t>(index)]; }

QImage downsized(const QImage& big, QSize size) {
    return scaledSmoothly(big, size).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage paintFullPicture(int index) {
    const Woman& w = woman(index);
    const QSize big(w.pictureWidth * kPictureOversample, kPictureHeight * kPictureOversample);
    // A slightly soft background keeps her in focus.
    QImage image = paintScene(index, big);
    image = blurred(image, 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kPictureOversample, kPictureOversample);
    p.translate(w.pictureWidth * w.figureX, kHeadTop);
    p.scale(kFigureScale, kFigureScale);
    paintFigure(p, w);
    p.end();
    return downsized(image, QSize(w.pictureWidth, kPictureHeight));
}

QImage paintPortrait(int index, int pixels) {
    const Woman& w = woman(index);
    const int side = pixels * kPortraitOversample;
    // The background is her own scene around her head, much blurred.
    const QImage scene = paintScene(index, QSize(w.pictureWidth, kPictureHeight));
    const double span = kPortraitSpan * kFigureScale;
    const QRectF around(w.pictureWidth * w.figureX - span / 2, kHeadTop + kPortraitCentreY * kFigureScale - span / 2,
                        span, span);
    QImage image = blurred(scaledSmoothly(scene.copy(around.toRect()), QSize(side, side)), 24);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillGlow(p, QPointF(side * 0.5, side * 0.4), side * 0.55, QColor(255, 255, 255, 70));
    p.translate(side / 2.0, side / 2.0);
    p.scale(side / kPortraitSpan, side / kPortraitSpan);
    p.translate(0, -kPortraitCentreY);
    paintFigure(p, w);
    p.end();
    return downsized(image, QSize(pixels, pixels));
}

}  // namespace pelkora
