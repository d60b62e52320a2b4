// The design's colours on screen: fills, backs and text colours.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

#include "gmenu_fixture.h"

namespace pelkora::test {
namespace {

// The design's fixed colours, given as red, green and blue bytes. Each is compared only by its
// #rrggbb name, so alpha plays no part.
const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kLightBlue(0xC0, 0xC0, 0xFF);
const QColor kLightOrange(0xFF, 0xE0, 0xC0);
const QColor kLightGrey(0xE0, 0xE0, 0xE0);
const QColor kDarkBlue(0x00, 0x00, 0xC0);
const QColor kPurple(0xC0, 0x00, 0xC0);

// Reads the application palette at the moment of the call, so expectations for system-coloured
// parts follow the style the test runs under rather than a fixed value.
QColor systemColour(QPalette::ColorRole role) { return QApplication::palette().color(role); }

struct PixelCase {
    const char* name;
    Panel panel;
    QPoint point;  // in the panel, away from any text
    QColor colour;
};

// Each case grabs one panel and reads a single pixel inside it. The point has to lie clear of any
// text, or a glyph's ink would be read instead of the fill.
TEST_F(GMenuTest, PanelsAreDrawnInTheDesignsColours) {
    const PixelCase cases[] = {
        {"message backing", Panel::Frame1, {12, 50}, systemColour(QPalette::Base)},
        {"heading backing", Panel::Frame2, {20, 28}, kLightBlue},
        {"counter backing", Panel::Frame2, {20, 57}, kLightOrange},
        {"settings caption backing", Panel::Frame2, {20, 260}, kLightOrange},
        {"letter cell", Panel::Frame2, {20, 100}, kLightCyan},
        {"name score", Panel::Frame3, {100, 27}, kLightBlue},
        {"name box", Panel::Frame3, {60, 59}, kLightOrange},
        {"best-players group", Panel::Frame4, {12, 110}, kLightGrey},
        {"best-players line", Panel::Frame4, {20, 88}, kLightGrey},
        {"help title backing", Panel::Frame5, {20, 28}, kLightBlue},
        {"help box", Panel::Frame5, {30, 300}, kLightGrey},
        {"help frame line", Panel::Frame5, {17, 200}, systemColour(QPalette::WindowText)},
        {"panel background", Panel::Frame4, {100, 360}, systemColour(QPalette::Button)},
    };
    // The window is shown and every panel made visible, so each grab draws the panels at their
    // laid-out sizes.
    window.show();
    // Casts the counter to Panel for the values 0 to 4, so every panel named in the table is
    // visible before it is grabbed.
    for (int p = 0; p < 5; ++p) window.SetPanelVisible(Panel(p), true);
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = window.panel(c.panel)->grab().toImage();
        // Comparing the #rrggbb names as std::string makes a failure print both colours readably;
        // light cyan, for example, prints as #c0ffff.
        EXPECT_EQ(image.pixelColor(c.point).name().toStdString(), c.colour.name().toStdString());
    }
    // The name panel's etched line stands out from its background.
    const QImage nameEntry = window.panel(Panel::Frame3)->grab().toImage();
    // Column 0 at row 40 must differ from the Button colour that fills the rest of the panel, and
    // that is all the check asks of the etched line.
    EXPECT_NE(nameEntry.pixelColor(0, 40), systemColour(QPalette::Button));
}

TEST_F(GMenuTest, TextsAreDrawnInTheDesignsColours) {
    // Returns the first label under the window whose text matches exactly, or a null QLabel
    // pointer. The cast gives both returns the same type, so the lambda's return type can be
    // deduced.
    auto labelWithText = [this](const char* text) {
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text)) return label;
        return static_cast<QLabel*>(nullptr);
    };
    struct Case {
        const char* name;
        QWidget* control;
        QPalette::ColorRole role;
        QColor colour;
    };
    // Labels found by their text sit beside controls the fixture reaches directly. The two
    // editable boxes are checked on their Text role and the labels on WindowText.
    const Case cases[] = {
        {"play heading", labelWithText("КОЛИЧЕСТВО СЛОВ"), QPalette::WindowText, kDarkBlue},
        {"settings heading", labelWithText("ТЕМА"), QPalette::WindowText, kDarkBlue},
        {"best-players title", labelWithText("Список лучших игроков"), QPalette::WindowText, kDarkBlue},
        {"difficulty heading", labelWithText("Дауны"), QPalette::WindowText, kPurple},
        {"help title", labelWithText("Справка по программе Pelkora"), QPalette::WindowText, kDarkBlue},
        {"message", window.message(), QPalette::WindowText, kDarkBlue},
        {"counter", window.counter(0), QPalette::WindowText, systemColour(QPalette::ButtonText)},
        {"settings caption", window.settingsCaption(1), QPalette::WindowText, QColor(Qt::black)},
        {"name score", window.nameScoreLine(), QPalette::WindowText, kDarkBlue},
        {"best-players line", window.bestPlayersLine(3), QPalette::WindowText, systemColour(QPalette::ButtonText)},
        {"name box", window.nameBox(), QPalette::Text, systemColour(QPalette::Text)},
        {"help box", window.helpBox(), QPalette::Text, systemColour(QPalette::WindowText)},
        {"cell at load", window.cell(0), QPalette::WindowText, systemColour(QPalette::Base)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A label that was not found stops this case before its palette is read through a null
        // pointer.
        ASSERT_NE(c.control, nullptr);
        // Checks the palette the control carries, not rendered pixels, so the check holds whether
        // or not the window is shown.
        EXPECT_EQ(c.control->palette().color(c.role), c.colour);
    }
}

TEST_F(GMenuTest, AnEmptyPlaceShowsItsCrossHatch) {
    window.show();
    window.SetPortraitVisible(2, false);
    // The place of the hidden portrait is grabbed from the central widget, so whatever lies under
    // the portrait is what gets counted.
    const QRect place = window.portrait(2)->geometry();
    const QImage image = window.centralWidget()->grab(place).toImage();
    int black = 0;
    // Two pixels are left out on every side, so the border around the place is not counted as
    // hatch.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) black += image.pixelColor(x, y) == QColor(Qt::black);
    // For a 63 by 63 place the inner area is 59 × 59 = 3481 pixels, so the black count must fall
    // between 435 and 1740.
    const int inner = (image.width() - 4) * (image.height() - 4);
    // Two diagonal families of lines: a good share of ink, but far from solid.
    EXPECT_GT(black, inner / 8);
    EXPECT_LT(black, inner / 2);
}

}  // namespace
}  // namespace pelkora::test
