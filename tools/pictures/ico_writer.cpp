/*
 * Writes palettised images as one ICO file: a six-byte header, one sixteen-byte directory entry
 * per image, then the image bodies. Each body is a BMP info header, a palette in BGR order, a
 * colour bitmap and a one-bit mask. encodeIcon encodes every body first, so it knows their sizes
 * before writing the entries' offsets.
 */
#include "ico_writer.h"

#include "binary_out.h"

#include <stdexcept>

namespace pelkora {
namespace {

constexpr std::uint32_t kIconDirSize = 6;
constexpr std::uint32_t kIconEntrySize = 16;

// Only 16 or 256 palette entries are accepted, giving 4 or 8 bits a pixel. Any other count throws.
int bitsFor(const IndexedImage& image) {
    switch (image.palette.size()) {
        case 16: return 4;
        case 256: return 8;
        default: throw std::invalid_argument("icons here hold 16 or 256 colours");
    }
}

QByteArray encodeImage(const IndexedImage& image) {
    const int bits = bitsFor(image);
    const int xorStride = stride(image.width, bits);
    const int andStride = stride(image.width, 1);
    QByteArray out;
    // The height counts the XOR and AND bitmaps together.
    putInfoHeader(out, image.width, image.height * 2, bits,
                  static_cast<std::uint32_t>((xorStride + andStride) * image.height), 0);
    for (QRgb colour : image.palette) {
        // Each palette entry is written as blue, green, red, then a zero byte.
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    // Both bitmaps run bottom row first.
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < image.width; ++x) {
            // Transparent pixels write index 0 in the colour bitmap; the mask marks them.
            const std::uint8_t index = image.isTransparent(x, y) ? 0 : image.index(x, y);
            if (bits == 8) {
                row[x] = static_cast<char>(index);
            } else {
                // Two pixels share a byte, with the even one in the high nibble: x = 3 ORs its
                // index into the low half of byte 1.
                const int shift = (x % 2 == 0) ? 4 : 0;
                row[x / 2] = static_cast<char>(static_cast<std::uint8_t>(row[x / 2]) | (index << shift));
            }
        }
        out.append(row);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < image.width; ++x)
            if (image.isTransparent(x, y))
                row[x / 8] = static_cast<char>(static_cast<std::uint8_t>(row[x / 8]) | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

}  // namespace

QByteArray encodeIcon(const std::vector<IndexedImage>& images) {
    if (images.empty()) throw std::invalid_argument("an icon needs at least one image");
    std::vector<QByteArray> bodies;
    for (const IndexedImage& image : images) {
        // The entry stores width and height in one byte each, so sizes are held to 1 to 255.
        if (image.width < 1 || image.width > 255 || image.height < 1 || image.height > 255)
            throw std::invalid_argument("icon image size out of range");
        bodies.push_back(encodeImage(image));
    }
    QByteArray out;
    putU16(out, 0);
    putU16(out, 1);  // icon, not cursor
    putU16(out, static_cast<std::uint16_t>(images.size()));
    // Bodies start right after the directory: with two images, the first starts at byte 38.
    std::uint32_t offset = kIconDirSize + kIconEntrySize * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IndexedImage& image = images[i];
        const auto colours = image.palette.size();
        out.append(static_cast<char>(image.width));
        out.append(static_cast<char>(image.height));
        // 256 colours do not fit in the byte, so they are written as 0.
        out.append(static_cast<char>(colours >= 256 ? 0 : colours));
        out.append('\0');
        putU16(out, 1);
        putU16(out, static_cast<std::uint16_t>(bitsFor(image)));
        putU32(out, static_cast<std::uint32_t>(bodies[i].size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray& body : bodies) out.append(body);
    return out;
}

}  // namespace pelkora
