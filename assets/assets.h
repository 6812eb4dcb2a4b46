#pragma once

#include <QIcon>
#include <QPixmap>

namespace quilovanta::assets {

// The program's icon, shown in every title bar: a 32 x 32 and a 16 x 16 image in 16
// colours (of its three images, the 32 x 32 monochrome one is left out).
QIcon programIcon();
// The start window's picture, 173 x 218 (inici.jpg).
QPixmap startPicture();
// The About window's picture, 393 x 182 in 16 colours (acercade.bmp).
QPixmap aboutPicture();

} // namespace quilovanta::assets
