/*
 * Paints one woman's portrait in figure units, back to front: rear hair, neck, clothes, arms,
 * middle hair, face, front hair, then accessory. It saves the painter's state first and restores
 * it at the end.
 */
#include "figure.h"

#include "figure_parts.h"

#include <QPainter>

namespace pelkora {

void paintFigure(QPainter& p, const Woman& w) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const FaceGeometry face = FaceGeometry::of(w);
    const HairLayers hair = hairLayers(w, face);
    paintHairBack(p, w, hair);
    paintNeckAndChest(p, w, face);
    paintClothes(p, w);
    paintArmsAndHands(p, w);
    paintHairMiddle(p, w, hair);
    paintFace(p, w, face, hair.earsVisible);
    paintHairFront(p, w, hair, face);
    paintAccessory(p, w, face, hair);
    p.restore();
}

}  // namespace pelkora
