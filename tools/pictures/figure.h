#pragma once

#include "women.h"

class QPainter;

namespace pelkora {

// Figure units: the head's centre is (0, 0), the face about 96 wide, the chin near y = 72,
// the shoulders at y = 125 to 150, the clasped hands near y = 370; the body runs on below y = 600.
void paintFigure(QPainter& painter, const Woman& woman);

}  // namespace pelkora
