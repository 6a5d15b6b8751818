#pragma once

#include "model_parameters.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The file name that stands for standard output.
constexpr const char* kStandardOutput = "-";

// Numbers the program prints: in which format, and where to.
struct Report {
    enum class Format { none, json, csv };
    Format format = Format::none;
    std::string file;  // empty: standard output

    bool asked() const { return format != Format::none; }
    bool toStandardOutput() const { return asked() && file.empty(); }
};

// What the command line asks for.
struct CommandLine {

    // The start values; the keys step on from there in the window.
    ModelParameters parameters;
    std::optional<unsigned> seed;
    std::vector<std::string> exports;  // files to write the page to; "-": standard output
    std::string pictureFormat;         // what "-" gets: a picture format's extension
    Report figures;                    // the panel's figures
    Report trace;                      // the trace's samples, the model's levels and the markers
    bool help = false;
    bool version = false;

    // The page and its numbers go to files and standard output, and no
    // window opens.
    bool withoutWindow() const { return !exports.empty() || figures.asked() || trace.asked(); }

    // Whether the page goes to standard output.
    bool pictureToStandardOutput() const;
};

// A command line that cannot be run: what is wrong, in one line.
struct UsageError {
    std::string message;
};

// Reads the arguments after the program's name. An option's value follows
// it as the next argument or after "=" (--figures and --trace take one only
// after "="); numbers are plain decimal, within the option's range.
std::variant<CommandLine, UsageError> parseCommandLine(const std::vector<std::string>& arguments);
