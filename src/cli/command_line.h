#pragma once

#include "model_parameters.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The file name that stands for standard output.
constexpr const char* kStandardOutput = "-";

// What the command line asks for.
struct CommandLine {
    enum class Figures { none, json, csv };

    // The start values; the keys step on from there in the window.
    ModelParameters parameters;
    std::optional<unsigned> seed;
    std::vector<std::string> exports;  // files to write the page to; "-": standard output
    std::string pictureFormat;         // what "-" gets: a picture format's extension
    Figures figures = Figures::none;
    bool help = false;
    bool version = false;

    // The page and its figures go to files and standard output, and no
    // window opens.
    bool withoutWindow() const { return !exports.empty() || figures != Figures::none; }

    // Whether the page goes to standard output.
    bool pictureToStandardOutput() const;
};

// A command line that cannot be run: what is wrong, in one line.
struct UsageError {
    std::string message;
};

// Reads the arguments after the program's name. An option's value follows
// it as the next argument or after "=" (--figures takes one only after
// "="); numbers are plain decimal, within the option's range.
std::variant<CommandLine, UsageError> parseCommandLine(const std::vector<std::string>& arguments);
