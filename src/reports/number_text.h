#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// `scientific` ("-d.ddde+XX", as printf's %e writes it) one unit higher in
// its last digit, in magnitude: 9.99e+05 gives 1.00e+06.
inline std::string nextDigitsUp(const char* scientific)
{
    const bool negative = scientific[0] == '-';
    const char* exponentText = std::strchr(scientific, 'e');
    std::string digits;
    for (const char* c = scientific + (negative ? 1 : 0); c != exponentText; ++c)
        if (*c != '.')
            digits += *c;
    int exponent = std::atoi(exponentText + 1);
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i > 0) {
        ++digits[i - 1];
    } else {
        digits[0] = '1';
        ++exponent;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%s%c%s%se%+03d", negative ? "-" : "", digits[0],
                  digits.size() > 1 ? "." : "", digits.c_str() + 1, exponent);
    return text;
}

// std::to_chars's shortest text of a finite double, for a C++ library that
// lacks it (emscripten's): the fewest significant digits that read back as
// exactly `value`, nearest to it, as printf's %e or %f writes them, whichever
// is shorter, %f on a tie. The browser's build prints with it, the others
// with std::to_chars.
inline std::string shortestNumberText(double value)
{
    char nearest[40];
    std::string scientific;
    int exponent = 0;
    // At a power of two the next double down lies half as far as the next
    // one up, so digits read back as `value` from up to half a step above
    // it but only a quarter below: where the nearest digits lie below and
    // out of reach, the next digits up may still be within it.
    const bool powerOfTwo = std::fabs(std::frexp(value, &exponent)) == 0.5;
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(nearest, sizeof nearest, "%.*e", digits - 1, value);
        scientific = nearest;
        if (std::strtod(nearest, nullptr) == value)
            break;
        if (powerOfTwo) {
            scientific = nextDigitsUp(nearest);
            if (std::strtod(scientific.c_str(), nullptr) == value)
                break;
        }
    }
    const int decimals =
        std::max(0, digits - 1 - std::atoi(std::strchr(scientific.c_str(), 'e') + 1));
    std::string fixed(400, '\0');
    fixed.resize(static_cast<std::size_t>(
        std::snprintf(fixed.data(), fixed.size(), "%.*f", decimals, value)));
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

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
