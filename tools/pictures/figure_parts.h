#pragma once

#include "women.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include <vector>

class QPainter;

namespace pelkora {

// Measures of one face in figure units, worked out once from her row.
struct FaceGeometry {
    double faceHalfWidth;
    double jawHalfWidth;
    double chinY;
    double chinHalfWidth;
    double eyeY;
    double eyeX;  // centre of each eye from the middle
    double eyeHalfWidth;
    double eyeHalfHeight;
    double mouthY;
    QPainterPath face;  // outline of the head and face, skin only

    static FaceGeometry of(const Woman& woman);
};

struct HairLayers {
    QPainterPath back;                // behind the body
    QPainterPath middle;              // over the shoulders, under the head
    QPainterPath front;               // over the face
    std::vector<QPainterPath> locks;  // thin strands stroked over the face
    std::vector<std::pair<QPointF, QPointF>> braids;
    QPointF parting;
    bool earsVisible = false;
    QPainterPath bun;  // drawn with the back layer
};

HairLayers hairLayers(const Woman& woman, const FaceGeometry& face);

void paintHairBack(QPainter& painter, const Woman& woman, const HairLayers& hair);
void paintHairMiddle(QPainter& painter, const Woman& woman, const HairLayers& hair);
void paintHairFront(QPainter& painter, const Woman& woman, const HairLayers& hair, const FaceGeometry& face);

void paintNeckAndChest(QPainter& painter, const Woman& woman, const FaceGeometry& face);
void paintClothes(QPainter& painter, const Woman& woman);
void paintArmsAndHands(QPainter& painter, const Woman& woman);
void paintFace(QPainter& painter, const Woman& woman, const FaceGeometry& face, bool earsVisible);
void paintAccessory(QPainter& painter, const Woman& woman, const FaceGeometry& face, const HairLayers& hair);

// The side of her parting: 1 right, -1 left.
inline double partSide(const Woman& woman) { return woman.part >= 0 ? 1.0 : -1.0; }

// Colours every part shares.
QColor skinColour(const Woman& woman);
QColor hairColour(const Woman& woman);
QColor outlineFor(const QColor& fill);

}  // namespace pelkora
