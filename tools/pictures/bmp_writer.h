#pragma once

#include <QByteArray>
#include <QImage>

namespace pelkora {

// An uncompressed 24-bit Windows bitmap, bottom row first, rows padded to four bytes.
QByteArray encodeBitmap24(const QImage& picture);

}  // namespace pelkora
