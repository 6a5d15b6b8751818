#pragma once

#include <charconv>
#include <cmath>
#include <string>

// Appends the shortest text that reads back as exactly `value`, or
// `nonFinite` for an infinity or NaN, which neither JSON nor a CSV reader
// takes as a number.
inline void appendNumber(std::string& text, double value, const char* nonFinite)
{
    if (!std::isfinite(value)) {
        text += nonFinite;
        return;
    }
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

inline void appendNumber(std::string& text, int value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}
