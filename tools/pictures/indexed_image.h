#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace pelkora {

// A palettised picture with a one-bit transparency mask, as icons store it.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;          // exactly `colours` entries; entry 0 is black
    std::vector<std::uint8_t> indices;  // width * height, top row first
    std::vector<bool> transparent;      // width * height

    std::uint8_t index(int x, int y) const { return indices[static_cast<std::size_t>(y * width + x)]; }
    bool isTransparent(int x, int y) const { return transparent[static_cast<std::size_t>(y * width + x)]; }
};

// Reduces an ARGB picture to `colours` colours by median cut. Pixels with little coverage become
// transparent; the rest are laid over `matte` so soft edges blend towards the button face.
IndexedImage quantise(const QImage& picture, int colours, QRgb matte);

}  // namespace pelkora
