/*
 * Encodes a picture to JPEG in memory through QImageWriter and checks the frame header it produced
 * with readJpegFrame. The file is written only after that check passes, so nothing is written when
 * the encoder gives a different kind of frame.
 */
#include "jpeg_output.h"

#include "binary_out.h"
#include "jpeg_frame.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>

namespace pelkora {

void writeJpeg(const QImage& picture, const QString& path, int quality, JpegScan scan) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(scan == JpegScan::progressive);
    // RGB32 has no alpha, so the frame is expected to carry exactly three components.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        throw std::runtime_error("cannot encode " + path.toStdString() + ": " + writer.errorString().toStdString());

    const int wanted = scan == JpegScan::progressive ? 0xC2 : 0xC0;
    const auto frame = readJpegFrame(bytes);
    if (!frame || frame->marker != wanted || frame->components != 3 || frame->width != picture.width() ||
        frame->height != picture.height())
        throw std::runtime_error("the JPEG encoder did not give the expected frame for " + path.toStdString());
    writeFileOrThrow(path, bytes);
}

}  // namespace pelkora
