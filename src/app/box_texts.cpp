/*
 * Builds the help and about texts as plain strings, each from a list of lines joined with line
 * feeds. The about text combines the compiler's name, chosen by the preprocessor, and the
 * program's version with a toolkit line that the caller supplies.
 */
#include "message_texts.h"

#include "app_version.h"

#include <initializer_list>

// The boxes' texts that need no toolkit, so that another shell (the page in
// a browser) shows them too.

namespace {

// Puts a line feed before each line but the first, so "a", "", "b" becomes "a\n\nb". The flag, and
// not a test for empty text, marks the first line, because a leading empty line must still get its
// line feed.
std::string joinLines(std::initializer_list<const char*> lines, bool endWithLineFeed)
{
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first)
            text += '\n';
        text += line;
        first = false;
    }
    if (endWithLineFeed)
        text += '\n';
    return text;
}

}  // namespace

std::string helpText()
{
    return joinLines(
        {
            "Alt-A = Auto Y-scale on/off",
            "Alt-D = Dynamic Display on/off",
            "Alt-R = Redraw now",
            "",
            "RIGHT       = increase IF BW",
            "LEFT        = decrease IF BW",
            "Ctrl-UP     = increase Noise",
            "Ctrl-DOWN   = decrease Noise",
            "UP          = increase Amplitude",
            "DOWN        = decrease Amplitude",
            "",
            "F1    = Help.",
            "F10   = About.",
        },
        true);
}

// The order of the tests matters: clang and MinGW's gcc define __GNUC__ too, so testing that first
// would hide them both.
std::string toolChainName()
{
#if defined(__clang__)
    return "clang " + std::to_string(__clang_major__) + '.' + std::to_string(__clang_minor__) +
           '.' + std::to_string(__clang_patchlevel__);
#elif defined(__MINGW64__)
    // MinGW-w64's gcc gives its version whole only in __VERSION__ (Debian's
    // reads "12-posix", with minor and patch level 0).
    return std::string("gcc ") + __VERSION__ + " (MinGW-w64 " + __MINGW64_VERSION_STR + ')';
#elif defined(__GNUC__)
    return "gcc " + std::to_string(__GNUC__) + '.' + std::to_string(__GNUC_MINOR__) + '.' +
           std::to_string(__GNUC_PATCHLEVEL__);
#else
    return "an unknown C++ compiler";
#endif
}

std::string aboutTextUsing(const std::string& toolkitLine)
{
    // Named variables, because the list passed to joinLines holds only pointers into these
    // strings, which must live until it returns.
    const std::string toolsLine = " Tools " + toolChainName();
    const std::string versionLine = std::string(" Orvane ") + kVersionText;
    return joinLines(
        {
            "  BPSK Spectrum Display ",
            "          ...",
            "",
            toolsLine.c_str(),
            toolkitLine.c_str(),
            "",
            versionLine.c_str(),
        },
        false);
}
