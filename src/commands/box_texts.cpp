#include "box_texts.h"

#include "app_version.h"
#include "command_table.h"

#include <algorithm>
#include <initializer_list>

namespace {

std::string joinLines(std::initializer_list<const char*> lines)
{
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first)
            text += '\n';
        text += line;
        first = false;
    }
    return text;
}

// The help box's lines, in its order, each a command's key and what the box
// says of it; a group's "=" signs stand in one column.
struct HelpGroup {
    std::size_t keyColumns;  // the key padded to this many; 0: one blank after it
    std::initializer_list<CommandId> commands;
};

}  // namespace

std::string helpText()
{
    const HelpGroup groups[] = {
        {0, {ID_TOGGLE_AUTOSCALE, ID_TOGGLE_DYNAMIC, ID_REDRAW_NOW}},
        {12,
         {ID_BANDWIDTH_UP, ID_BANDWIDTH_DOWN, ID_NOISE_UP, ID_NOISE_DOWN, ID_AMPLITUDE_UP,
          ID_AMPLITUDE_DOWN}},
        {6, {ID_SHOW_HELP, ID_SHOW_ABOUT}},
    };
    std::string text;
    bool firstGroup = true;
    for (const HelpGroup& group : groups) {
        if (!firstGroup)
            text += '\n';
        firstGroup = false;
        for (const CommandId id : group.commands) {
            const CommandSpec& command = *findCommand(id);
            std::string key = command.key;
            key.resize(std::max(key.size() + 1, group.keyColumns), ' ');
            text += key + "= " + command.helpBoxText + '\n';
        }
    }
    return text;
}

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
    const std::string toolsLine = " Tools " + toolChainName();
    const std::string versionLine = std::string(" Orvane ") + kVersionText;
    return joinLines({
        "  BPSK Spectrum Display ",
        "          ...",
        "",
        toolsLine.c_str(),
        toolkitLine.c_str(),
        "",
        versionLine.c_str(),
    });
}
