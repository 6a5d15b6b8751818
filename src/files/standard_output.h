#pragma once

#include <string>

// How printing to standard output went.
struct Printed {
    enum class Outcome { whole, readerGone, failed };
    Outcome outcome;
    std::string reason;  // when failed, as the system words it
};

// Writes `bytes` to standard output as they are (binary on Windows too).
// A reader that goes away (a closed pipe) ends the writing without a
// signal: readerGone, for the caller to end quietly.
Printed printToStandardOutput(const std::string& bytes);
