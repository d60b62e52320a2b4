#pragma once

#include <QByteArray>

#include <optional>

namespace pelkora {

// What the first start-of-frame segment of a JPEG stream says.
struct JpegFrame {
    int marker = 0;     // 0xC0 baseline, 0xC1 extended, 0xC2 progressive ...
    int precision = 0;  // bits a sample
    int width = 0;
    int height = 0;
    int components = 0;  // 3 for colour
};

// Walks the segments from SOI to the first SOFn; nothing if the stream is not a JPEG or ends early.
std::optional<JpegFrame> readJpegFrame(const QByteArray& bytes);

}  // namespace pelkora
