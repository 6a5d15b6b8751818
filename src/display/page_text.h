#pragma once

#include <cstdio>
#include <string>

// One text of the page, placed by its top-left corner.
struct PageText {
    std::string text;
    int x = 0;
    int y = 0;
};

// printf-style formatting into a std::string; the page's figures use the
// C library's rules (minimum field widths, nothing cut, "%%" for "%").
template <typename... Values>
std::string formatText(const char* format, Values... values)
{
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof buffer, format, values...);
    if (length < 0)
        return {};
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}
