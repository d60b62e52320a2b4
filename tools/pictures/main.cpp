// Draws every picture of the game into the assets folder given on the command line.
#include "art.h"
#include "binary_out.h"
#include "bmp_writer.h"
#include "game/game_view.h"
#include "ico_writer.h"
#include "indexed_image.h"
#include "jpeg_output.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace pelkora {
namespace {

// The matte every icon is blended over in quantise, so partly covered edge pixels take on this
// colour.
constexpr QRgb kButtonFace = qRgb(0xE0, 0xDD, 0xD8);
constexpr int kPortraitQuality = 95;
constexpr int kPictureQuality = 90;

// e.g. 7 gives "07.jpg".
QString twoDigits(int i) { return QString::asprintf("%02d.jpg", i); }

void writeIcons(const QDir& dir) {
    // The window icon holds one 32-pixel image at 256 colours. Each small icon holds a 32-pixel
    // and a 16-pixel image at 16 colours each.
    writeFileOrThrow(dir.filePath("icon.ico"), encodeIcon({quantise(paintWindowIcon(32), 256, kButtonFace)}));
    struct SmallIcon {
        const char* name;
        QImage (*paint)(int);
    };
    constexpr SmallIcon kSmallIcons[] = {
        {"cancel.ico", paintCancelIcon},
        {"continue.ico", paintContinueIcon},
        {"pointer.ico", paintPointerIcon},
    };
    for (const SmallIcon& icon : kSmallIcons)
        writeFileOrThrow(dir.filePath(icon.name), encodeIcon({quantise(icon.paint(32), 16, kButtonFace),
                                                              quantise(icon.paint(16), 16, kButtonFace)}));
}

void writeAll(const QDir& dir) {
    // Both folders are made before anything is written, so the later writes can rely on them.
    if (!dir.mkpath("portraits") || !dir.mkpath("pictures"))
        throw std::runtime_error("cannot make the picture folders in " + dir.path().toStdString());
    writeIcons(dir);
    writeFileOrThrow(dir.filePath("start.bmp"), encodeBitmap24(paintStartPicture()));
    // Each index writes a baseline portrait and a progressive full picture under the same
    // two-digit name.
    for (int i = 0; i < kPortraitCount; ++i) {
        writeJpeg(paintPortrait(i), dir.filePath("portraits/" + twoDigits(i)), kPortraitQuality, JpegScan::baseline);
        writeJpeg(paintFullPicture(i), dir.filePath("pictures/" + twoDigits(i)), kPictureQuality,
                  JpegScan::progressive);
    }
}

}  // namespace
}  // namespace pelkora

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed, so the tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the lettered tiles
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        // Exit code 2 means wrong usage, and 1 means a picture could not be made or written.
        return 2;
    }
    try {
        pelkora::writeAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
