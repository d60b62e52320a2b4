#include "windows/girls_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "main_window/design_look.h"
#include "windows/picture_box.h"

namespace pelkora {

QString GirlPictureFile(int level) {
    return QStringLiteral(":/pelkora/pictures/%1.jpg").arg(level, 2, 10, QLatin1Char('0'));
}

GIrls::GIrls(GameView& mainWindow) : mainWindow_(mainWindow) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(design::toPixels(45), design::toPixels(90));
    // The hot spot is the fingertip of the pointing hand.
    setCursor(QCursor(QIcon(QStringLiteral(":/pelkora/pointer.ico")).pixmap(32, 32), 10, 1));
    for (int i = 0; i < kPortraitCount; ++i) {
        auto* box = new PictureBox(this, GirlPictureFile(i), [this] { PictureClick(); });
        box->setGeometry(design::toPixels(design::TwipRect{0, 0, 15, 15}));
        boxes_[i] = box;
    }
}

void GIrls::ShowGirlPicture(int level) {
    PictureBox* box = boxes_.at(level);
    box->FitToPicture();
    box->move(0, 0);
    box->raise();  // over the boxes that still have their first small size

    QPoint corner(0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) corner = screen->geometry().topLeft();
    // Frameless, so the outer size is the picture's size.
    setGeometry(QRect(corner, box->size()));
    show();
    raise();
    activateWindow();
}

void GIrls::PictureClick() {
    for (PictureBox* box : boxes_) box->setGeometry(0, 0, 0, 0);
    hide();
    resize(0, 0);
    mainWindow_.SetWindowMinimised(false);
    mainWindow_.SetWindowEnabled(true);
}

void GIrls::closeEvent(QCloseEvent* event) {
    // Only a shown picture has a main window waiting for it.
    event->accept();
    if (isVisible()) PictureClick();
}

}  // namespace pelkora
