#pragma once

#include <QFont>

namespace quilovanta {

// The windows' font, "MS Sans Serif", at a given point size. Where it is not
// installed, Liberation Sans stands in at the same size, and after it whatever sans
// serif font the system offers.
QFont msSansSerif(qreal pointSize, bool bold = false, bool underline = false);

} // namespace quilovanta
