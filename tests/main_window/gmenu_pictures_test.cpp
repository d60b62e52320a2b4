// The window's pictures: each portrait at its own size in its box, the start
// picture, the button pictures and the window icon.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include "gmenu_fixture.h"
#include "main_window/portrait_image.h"

namespace pelkora::test {
namespace {

// Loads the embedded portrait by a zero-padded two-digit number, so 3 gives 03.jpg. The image is
// converted to RGB32 so it has the same format as the grabbed image in the exact comparison.
QImage portraitResource(int i) {
    return QImage(QStringLiteral(":/pelkora/portraits/%1.jpg").arg(i, 2, 10, QLatin1Char('0')))
        .convertToFormat(QImage::Format_RGB32);
}

// Each of the 30 pictures is 61 by 61 and each widget 63 by 63. Copying from (1, 1) skips the
// one-pixel border, and exact equality rules out any scaling or shift.
TEST_F(GMenuTest, EachPortraitShowsItsOwnPictureUnstretchedInsideItsBorder) {
    window.show();
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const QImage picture = portraitResource(i);
        ASSERT_EQ(picture.size(), QSize(61, 61));
        window.SetPortraitVisible(i, true);
        const QImage shown = window.portrait(i)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(63, 63));
        EXPECT_EQ(shown.copy(1, 1, 61, 61), picture);
    }
}

TEST(PortraitImage, ASmallerPictureIsNotStretched) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("red.png"));
    QPixmap red(20, 30);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file));
    QWidget parent;
    PortraitImage portrait(file, &parent);
    portrait.setGeometry(0, 0, 63, 63);
    QImage image(63, 63, QImage::Format_RGB32);
    image.fill(Qt::green);
    // Only DrawChildren is passed, without DrawWindowBackground, so the widget's background is not
    // painted and the green stays wherever the picture does not reach.
    portrait.render(&image, {}, {}, QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    // The picture starts just inside the border: red spans x 1 to 20 and y 1 to 30, which is its
    // 20 by 30 size counted from (1, 1).
    EXPECT_EQ(image.pixelColor(20, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(21, 30), QColor(Qt::green));  // what lies under shows beside it
    EXPECT_EQ(image.pixelColor(20, 31), QColor(Qt::green));
    // The middle of the 63 by 63 widget is green, so the small picture is not centred either.
    EXPECT_EQ(image.pixelColor(31, 31), QColor(Qt::green));
}

TEST_F(GMenuTest, StartPictureButtonPicturesAndIconAreShown) {
    // Found by object name among the first panel's children; a null result stops the test before
    // its pixmap is read.
    auto* start = window.panel(Panel::Frame1)->findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->pixmap().size(), QSize(227, 175));
    EXPECT_EQ(start->size(), QSize(229, 177));  // one pixel of border all round
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QIcon icon = window.commandButton(i)->icon();
        // Each command button must carry a 32 by 32 icon and draw it at that size.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
        EXPECT_EQ(window.commandButton(i)->iconSize(), QSize(32, 32));
    }
    // The two buttons' pictures must differ, so each button has its own.
    EXPECT_NE(window.commandButton(0)->icon().pixmap(32).toImage(),
              window.commandButton(1)->icon().pixmap(32).toImage());
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
}

}  // namespace
}  // namespace pelkora::test
