#include "ui/forms/fonts.h"

#include <QStringList>

namespace quilovanta {

QFont msSansSerif(qreal pointSize, bool bold, bool underline) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace quilovanta
