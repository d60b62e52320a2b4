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

// Writes the whole file or throws, so a failed run never leaves a half-written asset.
void writeFileOrThrow(const QString& path, const QByteArray& bytes);

}  // namespace pelkora
