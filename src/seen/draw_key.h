#pragma once

#include "page_painter.h"

#include <cstring>
#include <initializer_list>
#include <string>

// A draw's name among the draws of the passes: its kind, its numbers (the
// place), its style and its text. Two draws of one name draw the same
// pixels, so the earlier need not be drawn. The numbers go in as their
// bytes, so no two different draws share a name.
inline std::string drawKey(char kind, std::initializer_list<int> numbers, const DrawStyle& style,
                           const std::string& text = {})
{
    std::string key(1, kind);
    key.reserve(1 + numbers.size() * sizeof(int) + 5 + text.size());
    for (int number : numbers) {
        char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        key.append(bytes, sizeof bytes);
    }
    key += static_cast<char>(style.lineColour);
    key += static_cast<char>(style.lineStyle);
    key += static_cast<char>(style.filledWhite);
    key += static_cast<char>(style.font);
    key += static_cast<char>(style.textColour);
    return key + text;
}
