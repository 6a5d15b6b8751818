#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__EMSCRIPTEN__)
// std::to_chars's shortest text of a double, where the C++ library lacks it
// (emscripten's): the fewest significant digits that read back as exactly
// `value`, as printf's %e or %f writes them, whichever is shorter, %f on a
// tie.
inline std::string shortestNumberText(double value)
{
    char scientific[40];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtod(scientific, nullptr) == value)
            break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    const char* exponent = std::strchr(scientific, 'e');
    const int decimals = std::max(0, digits - 1 - std::atoi(exponent + 1));
    std::string fixed(400, '\0');
    fixed.resize(static_cast<std::size_t>(
        std::snprintf(fixed.data(), fixed.size(), "%.*f", decimals, value)));
    return fixed.size() <= std::strlen(scientific) ? fixed : std::string(scientific);
}
#endif

// Appends the shortest text that reads back as exactly `value`, or
// `nonFinite` for an infinity or NaN, which neither JSON nor a CSV reader
// takes as a number.
inline void appendNumber(std::string& text, double value, const char* nonFinite)
{
    if (!std::isfinite(value)) {
        text += nonFinite;
        return;
    }
#if defined(__EMSCRIPTEN__)
    text += shortestNumberText(value);
#else
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
#endif
}

inline void appendNumber(std::string& text, int value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}
