/*
 * Converts the design's twips, &H00BBGGRR& colours and point-size fonts into Qt rectangles,
 * colours and fonts, and puts them on widgets. A colour with the top flag bit is a desktop system
 * colour, so it is looked up in the widget's own palette by its index. setRoleColour reads the
 * palette, changes one role and writes it back. applyColours builds on the fore and back setters
 * and leaves the fill off for a transparent back.
 */
#include "main_window/design_look.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <array>
#include <cmath>

namespace pelkora::design {

namespace {

// The top bit marks a system colour and the low bits are its index: 0x8000000F is index 0x0F, the
// button face.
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

// The widget's current palette is the starting point, so its other roles are kept and system
// colours resolve against it. setColor without a group sets every colour group.
void setRoleColour(QWidget& widget, Colour colour, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(colour, palette));
    widget.setPalette(palette);
}

}  // namespace

QRect toPixels(const TwipRect& place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

QColor toQColor(Colour colour, const QPalette& palette) {
    if (colour & kSystemColourFlag) {
        for (const SystemColourRow& row : kSystemColours)
            if (row.index == (colour & ~kSystemColourFlag)) return palette.color(QPalette::Active, row.role);
        // An index that is not in the table falls back to the button face.
        return palette.color(QPalette::Active, QPalette::Button);
    }
    // The bytes, from low to high, are red, green and blue. For example, 0x00C00000 gives red 0,
    // green 0 and blue 0xC0.
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

// 96 pixels per inch against 72 points per inch: 14.25 points gives 19 pixels and 20.25 points
// gives 27.
int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont toQFont(const FontSpec& spec, const QString& family) {
    QFont font(family);
    font.setPixelSize(pointsToPixels(spec.points));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

QFont toQFont(const FontSpec& spec) {
    QFont font = toQFont(spec, QStringLiteral("Courier New"));
    // The monospace hint makes the font matcher prefer a fixed-width substitute when Courier New
    // is missing.
    font.setStyleHint(QFont::Monospace);
    return font;
}

void setForeColour(QWidget& widget, Colour fore, QPalette::ColorRole role) { setRoleColour(widget, fore, role); }

void setBackColour(QWidget& widget, Colour back, QPalette::ColorRole role) {
    setRoleColour(widget, back, role);
    // Only the Window role is filled by autoFillBackground, so the fill is on for that role and
    // turned off for any other.
    widget.setAutoFillBackground(role == QPalette::Window);
}

void applyColours(QWidget& widget, Colour fore, Colour back, QPalette::ColorRole foreRole,
                  QPalette::ColorRole backRole) {
    setForeColour(widget, fore, foreRole);
    // A transparent back leaves the palette's back colour untouched and turns the fill off, so the
    // container shows through.
    if (back == colour::transparent)
        widget.setAutoFillBackground(false);
    else
        setBackColour(widget, back, backRole);
}

QLabel* makeLabel(QWidget* parent, const QRect& place, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

void centreOnScreen(QWidget& window) {
    // With no primary screen the window keeps its geometry. Otherwise its current size is centred
    // in the screen's available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

}  // namespace pelkora::design
