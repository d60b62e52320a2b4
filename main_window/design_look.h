// Turns the design's units, colours and fonts into Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

#include <string_view>

#include "main_window/design_geometry.h"

namespace pelkora::design {

QRect toPixels(const TwipRect& place);

// A design colour; system colours are looked up in the palette, so they follow the desktop.
QColor toQColor(Colour colour, const QPalette& palette);

// Courier New (fontconfig gives a monospaced stand-in) at the pixel size the
// point size has at 96 dpi, so the layout does not depend on the screen.
QFont toQFont(const FontSpec& spec);
// The same size and style in another family, with whatever stand-in fontconfig picks.
QFont toQFont(const FontSpec& spec, const QString& family);
int pointsToPixels(double points);

// One colour of a control, in every colour group, so a disabled or inactive
// control keeps the design's colours. A back colour in the Window role also
// turns on the fill.
void setForeColour(QWidget& widget, Colour fore, QPalette::ColorRole role = QPalette::WindowText);
void setBackColour(QWidget& widget, Colour back, QPalette::ColorRole role = QPalette::Window);

// The colours of a label or box: fore as its text, back as its fill unless transparent.
void applyColours(QWidget& widget, Colour fore, Colour back, QPalette::ColorRole foreRole,
                  QPalette::ColorRole backRole);

// A label of plain text (names and messages are data, never markup), centred
// at the top of its place.
QLabel* makeLabel(QWidget* parent, const QRect& place, const QFont& font);

// Centres a window on the primary screen by its inner geometry: the frame's
// size is known only once the window is shown.
void centreOnScreen(QWidget& window);

// The program's icon, worn by every window of the program.
inline QString programIcon() { return QStringLiteral(":/pelkora/icon.ico"); }

// A UTF-8 text of the design.
inline QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace pelkora::design
