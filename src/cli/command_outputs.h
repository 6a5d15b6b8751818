#pragma once

#include "command_line.h"
#include "random_source.h"

#include <optional>
#include <string>
#include <vector>

constexpr int kFailureStatus = 1;
constexpr int kUsageErrorStatus = 2;

// Prints "orvane: `message`" on standard error; returns `status`.
int commandFailure(int status, const std::string& message);

// Something a run writes, to a file or to standard output ("-").
struct CommandOutput {
    std::string path;
    std::string what;  // "the PDF", "the figures"
    std::string bytes;
};

// Checks the files a run will write, before anything is drawn: two that
// name one file (the second would silently replace the first) are a usage
// error; a file that cannot go where it is named (no directory to hold
// it, or something there that cannot be replaced) a failure. 0, or the
// status to end with, its line printed. Standard output ("-") is left out.
int checkOutputFiles(const std::vector<std::string>& paths);

// The figures and the trace the command line asks for, of the drawing
// whose draws `draws` gives from its start.
void addReports(const CommandLine& line, RandomSource& draws, std::vector<CommandOutput>& outputs);

// Writes every output: each file whole or not at all, then standard
// output, so that the files are whole whatever its reader does. 0, or the
// status to end with.
int writeOutputs(const std::vector<CommandOutput>& outputs);

// A command line that asks for the figures or the trace and no picture:
// checks their places, works them out from `random` and writes them.
int runReports(const CommandLine& line, RandomSource& random);
