#pragma once

#include "model_parameters.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine;

// The range of a number an option takes, in its unit.
struct OptionRange {
    double lowest;
    double highest;
    double start;  // the window's value when no option sets it
    const char* unit;
};

// One option of the command line: how it is spelled and what it does. The
// one table feeds the parser, --help and the man page, so they cannot
// disagree, and a new option is one row.
struct OptionSpec {
    char shortName;            // '\0': none
    const char* longName;      // without the leading "--"
    const char* argumentName;  // null: takes no argument
    bool argumentOptional;     // only as --name=VALUE
    const char* help;          // one line, without the range
    OptionRange (*range)();    // a parameter's range; null: none
    // A parameter's option: sets the number given, in the range's unit,
    // once the parser has found it within the range.
    void (*setParameter)(ModelParameters& parameters, double value);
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

// The parameters' ranges as the options take them: exactly what the keys
// can reach, and any value between.
OptionRange amplitudeRangeMillivolts();
OptionRange noiseDensityRangeDbmPerHz();
OptionRange bandwidthRangeMhz();

// "0.0316 to 316 mV", to four figures.
std::string rangeText(const OptionRange& range);
