#pragma once

#include <string>
#include <vector>

// The range of a number an option takes, in its unit.
struct OptionRange {
    double lowest;
    double highest;
    double start;  // the window's value when no option sets it
    const char* unit;
};

// One option of the command line. The one table feeds the parser, --help
// and the man page, so they cannot disagree.
struct OptionSpec {
    char shortName;            // '\0': none
    const char* longName;      // without the leading "--"
    const char* argumentName;  // null: takes no argument
    bool argumentOptional;     // only as --name=VALUE
    const char* help;          // one line, without the range
    OptionRange (*range)();    // a parameter's range; null: none
};

const std::vector<OptionSpec>& optionTable();

// The parameters' ranges as the options take them: exactly what the keys
// can reach, and any value between.
OptionRange amplitudeRangeMillivolts();
OptionRange noiseDensityRangeDbmPerHz();
OptionRange bandwidthRangeMhz();

// "0.0316 to 316 mV", to four figures.
std::string rangeText(const OptionRange& range);
