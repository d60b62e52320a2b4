// A portrait of the gallery: its picture at its own size in a box one pixel
// larger all round, with a flat line or a raised three-dimensional border.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pelkora {

class PortraitImage : public QWidget {
    Q_OBJECT

public:
    // The picture file is decoded when the portrait is first painted: the
    // gallery stays hidden behind the splash at start-up.
    PortraitImage(QString pictureFile, QWidget* parent);

    void setRaised(bool raised);

signals:
    // A double click arrives as clicked() on the first release, then doubleClicked().
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const QPixmap& picture();

    QString pictureFile_;
    QPixmap picture_;
    bool raised_ = false;
    // A left press began on the portrait and its release is still to come.
    // The double click clears it: the release that ends a double click is no
    // click, and it never comes when the double click disables or hides the
    // portrait, so no other state may wait for it.
    bool pressed_ = false;
};

}  // namespace pelkora
