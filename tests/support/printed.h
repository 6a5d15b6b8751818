#pragma once

#include <cstdio>
#include <string>

// A figure as the page prints it: one value through a printf format.
inline std::string printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
