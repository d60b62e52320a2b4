#pragma once

#include "women.h"

#include <QImage>
#include <QSize>

namespace pelkora {

// The place behind the woman of `index`, drawn at `size` (any scale; everything is relative to the height).
QImage paintScene(int index, QSize size);

}  // namespace pelkora
