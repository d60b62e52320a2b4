#pragma once

#include <QImage>
#include <QString>

namespace pelkora {

enum class JpegScan { baseline, progressive };

// Writes a colour JPEG and reads its frame header back; throws unless it is the kind asked for.
void writeJpeg(const QImage& picture, const QString& path, int quality, JpegScan scan);

}  // namespace pelkora
