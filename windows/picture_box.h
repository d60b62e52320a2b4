// One picture box of the picture window: a full-size picture, decoded the
// first time the box is fitted to it, so that loading the window costs nothing.
#pragma once

#include <functional>

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pelkora {

class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, QString resource, std::function<void()> onClick);

    // Takes the picture's natural size; throws when the picture cannot be read.
    void fitToPicture();
    bool isDecoded() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString resource_;
    std::function<void()> onClick_;
    QPixmap picture_;
    bool pressed_ = false;
};

}  // namespace pelkora
