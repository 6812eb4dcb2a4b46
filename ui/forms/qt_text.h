#pragma once

#include "behaviour/text.h"

#include <QString>

namespace quilovanta {

// The windows' texts are UTF-16 on both sides, so these copy code units as they are.
inline QString toQt(behaviour::TextView text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

inline behaviour::TextView textOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace quilovanta
