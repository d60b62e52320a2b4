#include "main_window/design_look.h"

#include <QWidget>

#include <array>
#include <cmath>

namespace pelkora::design {

namespace {

constexpr Colour kSystemColourFlag = 0x80000000;

struct SystemColourRow {
    Colour index;
    QPalette::ColorRole role;
};
// The desktop's system colours that the window uses, by their palette roles.
constexpr std::array<SystemColourRow, 5> kSystemColours{{
    {0x05, QPalette::Base},        // window background
    {0x06, QPalette::WindowText},  // window frame: the dark line colour of the desktop
    {0x08, QPalette::Text},        // window text
    {0x0F, QPalette::Button},      // button face
    {0x12, QPalette::ButtonText},  // button text
}};

}  // namespace

QRect toPixels(const TwipRect& place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

QColor toQColor(Colour colour, const QPalette& palette) {
    if (colour & kSystemColourFlag) {
        for (const SystemColourRow& row : kSystemColours)
            if (row.index == (colour & ~kSystemColourFlag)) return palette.color(QPalette::Active, row.role);
        return palette.color(QPalette::Active, QPalette::Button);
    }
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont toQFont(const FontSpec& spec) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pointsToPixels(spec.points));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void applyColours(QWidget& widget, Colour fore, Colour back, QPalette::ColorRole foreRole,
                  QPalette::ColorRole backRole) {
    QPalette palette = widget.palette();
    // Every colour group, so a disabled or inactive control keeps the design's colours.
    palette.setColor(foreRole, toQColor(fore, palette));
    if (back != colour::transparent) palette.setColor(backRole, toQColor(back, palette));
    widget.setPalette(palette);
    widget.setAutoFillBackground(back != colour::transparent && backRole == QPalette::Window);
}

}  // namespace pelkora::design
