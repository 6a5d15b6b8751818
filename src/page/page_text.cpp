#include "page_text.h"

#include <cstdarg>
#include <cstdio>

std::string formatText(const char* format, ...)
{
    char buffer[128];
    std::va_list arguments;
    va_start(arguments, format);
    // A second pass, for a text longer than the buffer, needs its own copy
    // of the arguments.
    std::va_list argumentsAgain;
    va_copy(argumentsAgain, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);

    std::string text;
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else if (length >= 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, argumentsAgain);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(argumentsAgain);
    return text;
}
