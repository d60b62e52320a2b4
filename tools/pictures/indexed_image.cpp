/*
 * Reduces a picture to a fixed palette plus a one-bit mask by median cut. quantise converts the
 * picture to premultiplied ARGB and marks pixels below the alpha threshold as holes. It blends
 * every other pixel over the matte and collects those blended colours as samples. medianCut splits
 * the samples into boxes whose means become the palette, and nearest maps each kept pixel to a
 * palette index. Black is put in entry 0 ahead of the cut colours and the palette is padded to the
 * requested size, so index 0 also serves every hole.
 */
#include "indexed_image.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pelkora {
namespace {

// Compared with the alpha of the premultiplied pixel: 95 and below become holes, while 96 and up
// are kept and blended over the matte.
constexpr int kOpaqueFrom = 96;  // alpha below this is a hole in the mask

using Colour = std::array<int, 3>;

// Blends one premultiplied pixel over an opaque matte with rounding. The pixel is unpremultiplied
// first so its channels can be weighted by alpha again. Example: alpha 128 and a straight red of
// 200 over a matte red of 224 gives (200·128 + 224·127 + 127) / 255 = 212.
Colour over(QRgb pixel, QRgb matte) {
    const int a = qAlpha(pixel);
    auto channel = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
    const QRgb straight = qUnpremultiply(pixel);
    return {channel(qRed(straight), qRed(matte)), channel(qGreen(straight), qGreen(matte)),
            channel(qBlue(straight), qBlue(matte))};
}

// One median-cut box holding sample colours, duplicates included, so colours that cover more
// pixels weigh more in splits and means. Both methods need a non-empty set, and medianCut keeps
// that by splitting only boxes with some spread.
struct Box {
    std::vector<Colour> colours;

    // Returns the channel (0 red, 1 green, 2 blue) with the largest max-minus-min spread and
    // stores that spread in range. Because range starts at -1, channel 0 is always taken first,
    // and on a tie the lower channel wins.
    int widestChannel(int& range) const {
        int best = 0;
        range = -1;
        for (int c = 0; c < 3; ++c) {
            auto [lo, hi] = std::minmax_element(colours.begin(), colours.end(),
                                                [c](const Colour& a, const Colour& b) { return a[c] < b[c]; });
            if ((*hi)[c] - (*lo)[c] > range) {
                range = (*hi)[c] - (*lo)[c];
                best = c;
            }
        }
        return best;
    }

    // Rounded mean of each channel, found by adding n/2 before the division; e.g. red values 10
    // and 13 give (23 + 1) / 2 = 12.
    QRgb mean() const {
        long long sum[3] = {0, 0, 0};
        for (const Colour& colour : colours)
            for (int c = 0; c < 3; ++c) sum[c] += colour[c];
        const auto n = static_cast<long long>(colours.size());
        return qRgb(static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
                    static_cast<int>((sum[2] + n / 2) / n));
    }
};

// Splits the samples into at most wanted boxes and returns each box's mean. With no samples it
// returns an empty palette. It stops early, with fewer colours than wanted, once no box has any
// spread left.
std::vector<QRgb> medianCut(std::vector<Colour> colours, int wanted) {
    std::vector<Box> boxes;
    if (!colours.empty()) boxes.push_back(Box{std::move(colours)});
    while (static_cast<int>(boxes.size()) < wanted) {
        // Split the box whose colours spread furthest, weighted by how many pixels it holds.
        long long bestScore = 0;
        std::size_t bestBox = 0;
        int bestChannel = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            int range = 0;
            const int channel = boxes[b].widestChannel(range);
            // Example: a box of 100 colours spanning 50 in red scores 5000, so it is split before
            // a box of 400 colours spanning 10, which scores 4000.
            const long long score = static_cast<long long>(range) * static_cast<long long>(boxes[b].colours.size());
            // A box whose colours are equal on every channel has range 0 and is never chosen.
            // Every chosen box therefore holds at least two colours, and both halves of a split
            // stay non-empty.
            if (range > 0 && score > bestScore) {
                bestScore = score;
                bestBox = b;
                bestChannel = channel;
            }
        }
        // Reached when every box has zero spread or there are no boxes at all; without it the loop
        // would never end.
        if (bestScore == 0) break;
        auto& all = boxes[bestBox].colours;
        std::sort(all.begin(), all.end(),
                  [bestChannel](const Colour& a, const Colour& b) { return a[bestChannel] < b[bestChannel]; });
        // After sorting on the chosen channel, the lower half stays in place and the upper half
        // becomes a new box at the end. With an odd count the upper half is the larger, e.g. five
        // colours split 2 and 3. Equal channel values can land on both sides of the cut.
        const std::size_t half = all.size() / 2;
        Box upper{std::vector<Colour>(all.begin() + static_cast<std::ptrdiff_t>(half), all.end())};
        all.resize(half);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) palette.push_back(box.mean());
    return palette;
}

// Returns the palette entry with the least weighted squared distance, using weights 3, 4 and 2 for
// red, green and blue. The largest possible distance, 9·255² = 585225, is far under the 1 << 30
// start, so the first entry always sets a best. Ties go to the lower index because the comparison
// is strict. An empty palette gives 0.
std::uint8_t nearest(const std::vector<QRgb>& palette, int r, int g, int b) {
    std::uint8_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
        // Weighted towards green, as the eye is.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

}  // namespace

// Throws std::invalid_argument unless 2 ≤ colours ≤ 256. Every pixel starts transparent with index
// 0, and only pixels at or above the alpha threshold leave the mask and get an index. opaque holds
// each kept pixel's blended colour at that pixel's position, while samples holds the same colours
// in scan order for the cut.
IndexedImage quantise(const QImage& picture, int colours, QRgb matte) {
    if (colours < 2 || colours > 256) throw std::invalid_argument("palette size out of range");
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    IndexedImage out;
    out.width = argb.width();
    out.height = argb.height();
    const auto count = static_cast<std::size_t>(out.width * out.height);
    out.indices.assign(count, 0);
    out.transparent.assign(count, true);

    std::vector<Colour> opaque(count);
    std::vector<Colour> samples;
    for (int y = 0; y < out.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * out.width + x);
            if (qAlpha(line[x]) < kOpaqueFrom) continue;
            out.transparent[i] = false;
            opaque[i] = over(line[x], matte);
            samples.push_back(opaque[i]);
        }
    }

    // Entry 0 stays black: the holes of the mask need a black colour to show what lies beneath.
    out.palette = medianCut(std::move(samples), colours - 1);
    // The cut was asked for one colour fewer than colours, so black fits in front. When the cut
    // returns fewer entries, the resize pads with black, so the palette always has exactly colours
    // entries. Example: colours 16 with no kept pixels gives black followed by 15 more blacks.
    out.palette.insert(out.palette.begin(), qRgb(0, 0, 0));
    out.palette.resize(static_cast<std::size_t>(colours), qRgb(0, 0, 0));

    // Holes keep index 0. Kept pixels search the whole palette, including black entry 0 and any
    // padding.
    for (std::size_t i = 0; i < count; ++i)
        if (!out.transparent[i]) out.indices[i] = nearest(out.palette, opaque[i][0], opaque[i][1], opaque[i][2]);
    return out;
}

}  // namespace pelkora
