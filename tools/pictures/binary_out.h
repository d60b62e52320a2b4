#pragma once

#include <QByteArray>

#include <cstdint>

namespace pelkora {

// Little-endian fields of the Windows file headers.
inline void putU16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

inline void putU32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}

// Bytes in one row of a Windows bitmap: rows are padded to four bytes.
inline int stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// The 40-byte header in front of an uncompressed Windows bitmap's pixels.
inline void putInfoHeader(QByteArray& out, int width, int height, int bits, std::uint32_t imageBytes,
                          std::uint32_t pixelsPerMetre) {
    putU32(out, 40);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(height));
    putU16(out, 1);
    putU16(out, static_cast<std::uint16_t>(bits));
    putU32(out, 0);  // uncompressed
    putU32(out, imageBytes);
    putU32(out, pixelsPerMetre);
    putU32(out, pixelsPerMetre);
    putU32(out, 0);  // every palette entry is used
    putU32(out, 0);
}

// Writes the whole file or throws, so a failed run never leaves a half-written asset.
void writeFileOrThrow(const QString& path, const QByteArray& bytes);

}  // namespace pelkora
