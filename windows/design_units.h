// The window designs' units on Qt for the splash and the picture window, on
// the same conversions as the main window: twips, point sizes laid out at
// 96 dpi, and colours written as &H00BBGGRR&.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include "main_window/design_look.h"

namespace pelkora {

constexpr int TwipsToPixels(int twips) { return design::toPixels(twips); }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return design::toPixels(design::TwipRect{left, top, width, height});
}

// A colour as the designs write it: blue, green and red bytes from high to low.
inline QColor DesignColour(unsigned bgr) { return design::toQColor(bgr, QPalette()); }

// The size is fixed in pixels, as at 96 dpi, so the text fits the absolute
// layout whatever the screen's own dpi.
inline QFont DesignFont(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPixelSize(design::pointsToPixels(points));
    font.setBold(bold);
    return font;
}

}  // namespace pelkora
