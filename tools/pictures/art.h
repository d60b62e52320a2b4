#pragma once

#include <QImage>

namespace pelkora {

constexpr int kPortraitSize = 61;
constexpr int kPictureHeight = 530;

// Every picture is drawn in ARGB; the writers reduce it to the file's format.
QImage paintWindowIcon(int size);
QImage paintCancelIcon(int size);
QImage paintContinueIcon(int size);
QImage paintPointerIcon(int size);
QImage paintStartPicture();
QImage paintPortrait(int woman, int pixels = kPortraitSize);
QImage paintFullPicture(int woman);

}  // namespace pelkora
