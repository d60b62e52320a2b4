#pragma once

#include "indexed_image.h"

#include <QByteArray>

#include <vector>

namespace pelkora {

// An icon file of palettised images (4 or 8 bits a pixel) with their AND masks.
QByteArray encodeIcon(const std::vector<IndexedImage>& images);

}  // namespace pelkora
