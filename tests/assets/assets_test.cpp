// Loads every picture resource the way the game does and checks the kinds and sizes in the files' own headers.
#include "jpeg_frame.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include <ostream>
#include <set>
#include <vector>

#include "game/game_view.h"

namespace pelkora::test {
namespace {

// Returns an empty array when the resource cannot be opened. The callers' size checks then fail on
// it.
QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// These read little-endian values. Bytes 0x34 0x12 give u16 0x1234. u32 is assembled in qint64, so
// a value with the top bit set stays positive.
int u8(const QByteArray& b, qsizetype at) { return static_cast<unsigned char>(b.at(at)); }
int u16(const QByteArray& b, qsizetype at) { return u8(b, at) | u8(b, at + 1) << 8; }
qint64 u32(const QByteArray& b, qsizetype at) { return qint64(u16(b, at)) | qint64(u16(b, at + 2)) << 16; }

// The index is zero-padded to two digits: folder "portraits" and i 7 give
// ":/pelkora/portraits/07.jpg".
QString numbered(const char* folder, int i) {
    return QString(":/pelkora/%1/%2.jpg").arg(folder).arg(i, 2, 10, QChar('0'));
}

struct IconImage {
    int width = 0;
    int height = 0;
    int bits = 0;
};

// Reads the icon directory and each image's bitmap header, checking that they agree with each other
// and that every image lies inside the file with its palette, XOR bitmap and AND mask.
std::vector<IconImage> readIconFile(const QByteArray& b) {
    std::vector<IconImage> images;
    // The icon header is six bytes: reserved 0, type 1 and the image count.
    if (b.size() < 6) {
        ADD_FAILURE() << "icon file too short";
        return images;
    }
    EXPECT_EQ(u16(b, 0), 0);
    EXPECT_EQ(u16(b, 2), 1) << "not an icon";
    const int count = u16(b, 4);
    // The directory's 16-byte entries follow the header. expectedEnd is where the next image must
    // start, so one image must start at 6 + 16 = 22.
    qint64 expectedEnd = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        if (entry + 16 > b.size()) {
            ADD_FAILURE() << "directory runs past the end";
            return images;
        }
        // In an icon directory entry a width or height byte of 0 stands for 256.
        const int width = u8(b, entry) == 0 ? 256 : u8(b, entry);
        const int height = u8(b, entry + 1) == 0 ? 256 : u8(b, entry + 1);
        const int colours = u8(b, entry + 2);
        const int entryBits = u16(b, entry + 6);
        const qint64 size = u32(b, entry + 8);
        const qint64 offset = u32(b, entry + 12);
        EXPECT_EQ(offset, expectedEnd) << "images follow the directory without gaps";
        expectedEnd = offset + size;
        // Reading stops at the first image that runs past the buffer, because the header reads
        // below would go out of range.
        if (offset + size > b.size() || offset + 40 > b.size()) {
            ADD_FAILURE() << "image " << i << " runs past the end of the file";
            return images;
        }
        EXPECT_EQ(u32(b, offset), 40) << "BITMAPINFOHEADER";
        EXPECT_EQ(u32(b, offset + 4), width);
        EXPECT_EQ(u32(b, offset + 8), 2 * height) << "XOR and AND bitmaps count in the height";
        EXPECT_EQ(u16(b, offset + 12), 1);
        const int bits = u16(b, offset + 14);
        EXPECT_EQ(u32(b, offset + 16), 0) << "uncompressed";
        EXPECT_EQ(entryBits, bits);
        EXPECT_EQ(colours, bits >= 8 ? 0 : 1 << bits);
        // Each bitmap row is padded to a multiple of 4 bytes. At 32 px and 8 bits, (256 + 31) / 32
        // * 4 = 32 bytes per row, and 32 rows make 1024. The 1-bit mask is 4 bytes per row, 128 in
        // all.
        const qint64 xorBytes = ((width * bits + 31) / 32) * 4 * qint64(height);
        const qint64 andBytes = ((width + 31) / 32) * 4 * qint64(height);
        // The palette holds 2^bits four-byte entries. For 32 px at 8 bits: 40 + 1024 + 1024 + 128
        // = 2216 bytes. With the 22 bytes of header and directory that is the 2238 the window-icon
        // test expects.
        EXPECT_EQ(size, 40 + 4 * (qint64(1) << bits) + xorBytes + andBytes);
        images.push_back({width, height, bits});
    }
    EXPECT_EQ(expectedEnd, b.size()) << "nothing after the last image";
    return images;
}

std::vector<QImage> decodeAllImages(const QString& path) {
    QImageReader reader(path);
    std::vector<QImage> images;
    // Each frame is reached by index. A null result is reported together with the reader's error
    // text.
    for (int i = 0; i < reader.imageCount(); ++i) {
        EXPECT_TRUE(reader.jumpToImage(i));
        images.push_back(reader.read());
        EXPECT_FALSE(images.back().isNull())
            << path.toStdString() << " image " << i << ": " << reader.errorString().toStdString();
    }
    return images;
}

bool hasTransparentAndOpaque(const QImage& image) {
    bool clear = false, solid = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) (qAlpha(image.pixel(x, y)) == 0 ? clear : solid) = true;
    return clear && solid;
}

TEST(WindowIcon, IsOne32PixelImageOf256Colours) {
    const QString path = ":/pelkora/icon.ico";
    const QByteArray bytes = resourceBytes(path);
    const auto images = readIconFile(bytes);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 32);
    EXPECT_EQ(images[0].height, 32);
    EXPECT_EQ(images[0].bits, 8);
    EXPECT_EQ(bytes.size(), 2238);

    const auto decoded = decodeAllImages(path);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].size(), QSize(32, 32));
    const QIcon icon(path);
    EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
}

class SmallIcon : public ::testing::TestWithParam<const char*> {};

TEST_P(SmallIcon, Has32And16PixelImagesOf16Colours) {
    const QString path = QString(":/pelkora/") + GetParam();
    const QByteArray bytes = resourceBytes(path);
    const auto images = readIconFile(bytes);
    ASSERT_EQ(images.size(), 2u);
    std::set<int> sides;
    for (const IconImage& image : images) {
        EXPECT_EQ(image.width, image.height);
        EXPECT_EQ(image.bits, 4);
        sides.insert(image.width);
    }
    EXPECT_EQ(sides, (std::set<int>{16, 32}));
    // 4 bits give a 64-byte palette. A 32 px image is 40 + 64 + 512 + 128 = 744 bytes, a 16 px one
    // 40 + 64 + 128 + 64 = 296. With 6 + 32 bytes of header and directory the total is 1078.
    EXPECT_EQ(bytes.size(), 1078);

    const auto decoded = decodeAllImages(path);
    ASSERT_EQ(decoded.size(), 2u);
    for (const QImage& image : decoded) {
        EXPECT_TRUE(image.size() == QSize(32, 32) || image.size() == QSize(16, 16));
        EXPECT_TRUE(hasTransparentAndOpaque(image)) << "the mask shapes the picture";
    }
    const QIcon icon(path);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SmallIcon, ::testing::Values("cancel.ico", "continue.ico", "pointer.ico"));

TEST(SmallIcons, CancelAndContinueDiffer) {
    EXPECT_NE(resourceBytes(":/pelkora/cancel.ico"), resourceBytes(":/pelkora/continue.ico"));
}

TEST(StartPicture, IsAnUncompressed24BitBitmap) {
    const QString path = ":/pelkora/start.bmp";
    const QByteArray b = resourceBytes(path);
    // 54 is the 14-byte file header plus the 40-byte info header, so every field read below lies
    // inside the file.
    ASSERT_GE(b.size(), 54);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(b, 2), b.size());
    EXPECT_EQ(u32(b, 10), 54) << "pixels right after the two headers";
    EXPECT_EQ(u32(b, 14), 40);
    EXPECT_EQ(u32(b, 18), 227);
    EXPECT_EQ(u32(b, 22), 175) << "bottom-up rows";
    EXPECT_EQ(u16(b, 26), 1);
    EXPECT_EQ(u16(b, 28), 24);
    EXPECT_EQ(u32(b, 30), 0) << "uncompressed";
    EXPECT_EQ(b.size(), 54 + 684 * 175) << "rows of 681 bytes padded to 684";

    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(227, 175));
    EXPECT_FALSE(image.hasAlphaChannel());
}

struct JpegKind {
    const char* folder;
    // This is the JPEG start-of-frame marker to expect: 0xC0 for baseline, 0xC2 for progressive.
    int marker;
};

// It lets gtest print the folder name for a failing case instead of the struct's raw bytes.
void PrintTo(const JpegKind& kind, std::ostream* out) { *out << kind.folder; }

class JpegSet : public ::testing::TestWithParam<JpegKind> {};

TEST_P(JpegSet, AColourJpegOfItsScanKindForEachLevel) {
    for (int i = 0; i < kPortraitCount; ++i) {
        const QString path = numbered(GetParam().folder, i);
        SCOPED_TRACE(path.toStdString());
        const auto frame = readJpegFrame(resourceBytes(path));
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->marker, GetParam().marker);
        EXPECT_EQ(frame->precision, 8);
        EXPECT_EQ(frame->components, 3) << "24-bit colour";
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(frame->width, frame->height));
        EXPECT_FALSE(image.allGray());
    }
    // No file numbered kPortraitCount may exist, so the set stops at the count the game uses.
    EXPECT_FALSE(QFile::exists(numbered(GetParam().folder, kPortraitCount)));
}

INSTANTIATE_TEST_SUITE_P(Levels, JpegSet, ::testing::Values(JpegKind{"portraits", 0xC0}, JpegKind{"pictures", 0xC2}),
                         [](const auto& info) { return std::string(info.param.folder); });

TEST(Portraits, Are61PixelsSquare) {
    // QImageReader::size reads only the header, so no picture is decoded.
    for (int i = 0; i < kPortraitCount; ++i)
        EXPECT_EQ(QImageReader(numbered("portraits", i)).size(), QSize(61, 61)) << i;
}

TEST(Pictures, Are530HighAndOfVaryingWidth) {
    std::set<int> widths;
    for (int i = 0; i < kPortraitCount; ++i) {
        const QSize size = QImageReader(numbered("pictures", i)).size();
        EXPECT_EQ(size.height(), 530) << i;
        EXPECT_GE(size.width(), 357) << i;
        EXPECT_LE(size.width(), 530) << i;
        widths.insert(size.width());
    }
    EXPECT_GE(widths.size(), 5u);
}

TEST(Levels, EveryPortraitAndPictureIsItsOwn) {
    // Portraits and pictures share one set, so insert reports a repeat even between the two
    // folders.
    std::set<QByteArray> seen;
    for (int i = 0; i < kPortraitCount; ++i) {
        EXPECT_TRUE(seen.insert(resourceBytes(numbered("portraits", i))).second) << i;
        EXPECT_TRUE(seen.insert(resourceBytes(numbered("pictures", i))).second) << i;
    }
}

}  // namespace
}  // namespace pelkora::test
