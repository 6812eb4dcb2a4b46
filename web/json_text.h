// Copyright © 2026 Els desenvolupadors de Quilovanta. GPL-3.0-or-later.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A JSON string of UTF-16 units, every unit outside printable ASCII escaped, so that a
// lone surrogate crosses unaltered.
inline std::string jsonText(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t unit : text) {
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit >= 0x20 && unit < 0x7f) {
            out += static_cast<char>(unit);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
            out += escaped;
        }
    }
    return out + "\"";
}
