// The window's drawn shapes: filled rectangles (rounded or square-cornered)
// and the cross-hatched squares under the gallery's places.
#pragma once

#include <QWidget>

#include "main_window/design_geometry.h"

namespace pelkora {

class PaintedShape : public QWidget {
public:
    PaintedShape(const design::ShapeRow& row, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    design::Colour fill_;
    design::ShapeKind kind_;
    int borderPixels_;
};

class HatchedSquare : public QWidget {
public:
    HatchedSquare(const design::TwipRect& place, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelkora
