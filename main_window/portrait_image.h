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

private:
    const QPixmap& picture();

    QString pictureFile_;
    QPixmap picture_;
    bool raised_ = false;
    bool pressed_ = false;
    // The release that ends a double click is not a further click.
    bool inDoubleClick_ = false;
};

}  // namespace pelkora
