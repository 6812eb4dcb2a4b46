#include "assets/assets.h"

// Placeholders until the pictures exist.
namespace quilovanta::assets {
QIcon programIcon() { return {}; }
QString startPicturePath() { return {}; }
QString aboutPicturePath() { return {}; }
} // namespace quilovanta::assets
