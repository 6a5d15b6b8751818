#pragma once

#include "settings.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine;

// One option of the command line: how it is spelled and what it does. The
// one table feeds the parser, --help and the man page, so they cannot
// disagree, and a new option is one row.
struct OptionSpec {
    char shortName;            // '\0': none
    const char* longName;      // without the leading "--"
    const char* argumentName;  // null: takes no argument
    bool argumentOptional;     // only as --name=VALUE
    const char* help;          // one line, without the range
    // A number setting's option: the parser sets it to the number given,
    // in the setting's unit, once it has found it within its range.
    const NumberSetting* number;
    // A flag setting's option: the parser turns it on.
    const FlagSetting* flag;
    // Any other option: takes its value as given (empty when there is
    // none), or says in one line what is wrong with it.
    std::optional<std::string> (*take)(const OptionSpec& option, const std::string& value,
                                       CommandLine& line);
    // Whether its help ends with the platform's picture formats, as file
    // extensions (".svg") or as names ("svg").
    enum class Formats { none, asExtensions, asNames };
    Formats listsPictureFormats = Formats::none;
};

// "--name"
std::string spelled(const OptionSpec& option);

// Text from the command line as a message shows it, on the message's one
// line: control characters (a newline among them) as \xNN.
std::string shown(const std::string& text);

const std::vector<OptionSpec>& optionTable();

// "0.0316 to 316 mV", to four figures: a number setting's range.
std::string rangeText(const NumberSetting& setting);
