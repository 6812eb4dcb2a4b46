#pragma once

#include <QIcon>
#include <QString>

namespace quilovanta::assets {

// The program's icon, shown in every title bar: a 32 x 32 and a 16 x 16 image in 16
// colours, and a 32 x 32 monochrome one.
QIcon programIcon();
// Where the start window's picture and the About window's picture are read from.
QString startPicturePath();
QString aboutPicturePath();
// Where the icon file is read from.
QString programIconPath();

} // namespace quilovanta::assets
