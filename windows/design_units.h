// The window designs' units on Qt: twips, point sizes laid out at 96 dpi, and
// colours written as &H00BBGGRR&.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace pelkora {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// A colour as the designs write it: blue, green and red bytes from high to low.
inline QColor DesignColour(unsigned bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The size is fixed in pixels, as at 96 dpi, so the text fits the absolute
// layout whatever the screen's own dpi.
inline QFont DesignFont(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPixelSize(int(points * 96.0 / 72.0 + 0.5));
    font.setBold(bold);
    return font;
}

}  // namespace pelkora
