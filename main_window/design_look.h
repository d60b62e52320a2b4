// Turns the design's units, colours and fonts into Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string_view>

#include "main_window/design_geometry.h"

namespace pelkora::design {

QRect toPixels(const TwipRect& place);

// A design colour; system colours are looked up in the palette, so they follow the desktop.
QColor toQColor(Colour colour, const QPalette& palette);

// Courier New (fontconfig gives a monospaced stand-in) at the pixel size the
// point size has at 96 dpi, so the layout does not depend on the screen.
QFont toQFont(const FontSpec& spec);
int pointsToPixels(double points);

// The colours of a label or box: fore as its text, back as its fill unless transparent.
void applyColours(QWidget& widget, Colour fore, Colour back, QPalette::ColorRole foreRole,
                  QPalette::ColorRole backRole);

// A UTF-8 text of the design.
inline QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace pelkora::design
