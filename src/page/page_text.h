#pragma once

#include <string>

// From one line of the page's text to the next, in the text font.
constexpr int kTextLineUnits = 15;

// One text of the page, placed by its top-left corner.
struct PageText {
    std::string text;
    int x = 0;
    int y = 0;
};

// printf-style formatting into a std::string; the page's figures use the
// C library's rules (minimum field widths, nothing cut, "%%" for "%"). The
// format attribute lets the compiler check every call's arguments against
// its format.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
