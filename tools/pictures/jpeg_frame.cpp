/*
 * Reads the size, sample precision and component count of a JPEG stream. It steps from the
 * start-of-image marker through each length-prefixed segment until the first start-of-frame
 * segment.
 */
#include "jpeg_frame.h"

namespace pelkora {
namespace {

// The cast through unsigned char makes bytes above 0x7F read as 128 to 255 rather than as negative
// values.
int byteAt(const QByteArray& bytes, qsizetype at) { return static_cast<unsigned char>(bytes[at]); }

// Big-endian; e.g. bytes 0x01 0x2C read as 300.
int u16At(const QByteArray& bytes, qsizetype at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }

bool isStartOfFrame(int marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<JpegFrame> readJpegFrame(const QByteArray& bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) return std::nullopt;
        const int marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // The length counts its own two bytes, so the next marker is at at + 2 + length.
        const int length = u16At(bytes, at + 2);
        if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // Eight bytes cover the length field plus the precision, height, width and component
            // count read below.
            if (length < 8) return std::nullopt;
            JpegFrame frame;
            frame.marker = marker;
            frame.precision = byteAt(bytes, at + 4);
            frame.height = u16At(bytes, at + 5);
            frame.width = u16At(bytes, at + 7);
            frame.components = byteAt(bytes, at + 9);
            return frame;
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan or end before any frame
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace pelkora
