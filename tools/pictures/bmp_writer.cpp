/*
 * Encodes a QImage as an uncompressed 24-bit bitmap. It converts the image to RGB32 so each pixel
 * reads as one QRgb, writes the 14-byte file header and 40-byte info header, then writes the rows
 * bottom first as blue, green and red bytes, zero-padded.
 */
#include "bmp_writer.h"

#include "binary_out.h"

namespace pelkora {

QByteArray encodeBitmap24(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // Example: width 61 gives ((61 * 24 + 31) / 32) * 4 = 184 bytes, which is 183 pixel bytes and
    // one pad byte.
    const int rowBytes = stride(rgb.width(), 24);
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * rgb.height());
    constexpr std::uint32_t kHeaders = 14 + 40;
    // 3780 pixels per metre is about 96 per inch (96 / 0.0254 is about 3779.5).
    constexpr std::uint32_t k96DotsAnInch = 3780;
    QByteArray out;
    out.append("BM", 2);
    putU32(out, kHeaders + imageBytes);
    putU32(out, 0);
    putU32(out, kHeaders);
    putInfoHeader(out, rgb.width(), rgb.height(), 24, imageBytes, k96DotsAnInch);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = static_cast<char>(qBlue(line[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(line[x]));
            row[3 * x + 2] = static_cast<char>(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

}  // namespace pelkora
