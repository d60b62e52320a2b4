// The picture window: the full-size picture of a completed level.
#pragma once

#include <array>

#include <QString>
#include <QWidget>

#include "game/game_view.h"

namespace pelkora {

class PictureBox;

// The resource holding the full-size picture of a level.
QString girlPictureFile(int level);

class GIrls : public QWidget, public GirlPictureView {
public:
    // Loading the window: hidden, its 30 boxes in place, no picture decoded yet.
    explicit GIrls(GameView& mainWindow);

    // Shows the picture of the level at the screen's top-left corner, the
    // window's outer size the picture's, and returns at once.
    void ShowGirlPicture(int level) override;
    // Nothing while the window is hidden: no picture waits for a click.
    void BringPictureForward() override;

    PictureBox* picture(int index) const { return boxes_.at(index); }  // Picture1(index)

protected:
    // A window the desktop hid and shows again takes the input back.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No close command is offered; if the window system closes the window all
    // the same, it takes the steps of a click and stays loaded.
    void closeEvent(QCloseEvent* event) override;

private:
    void PictureClick();

    GameView& mainWindow_;
    bool exposed_ = false;
    std::array<PictureBox*, kPortraitCount> boxes_{};
};

}  // namespace pelkora
