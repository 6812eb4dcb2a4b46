#pragma once

#include <QIcon>
#include <QString>

namespace quilovanta::assets {

// The program's icon, shown in every title bar.
QIcon programIcon();
// Where the start window's picture and the About window's picture are read from.
QString startPicturePath();
QString aboutPicturePath();

} // namespace quilovanta::assets
