#pragma once

#include "model_parameters.h"

#include <optional>

// The door between the program and its window: what the command line
// hands the window to start with. The window lives apart from the
// command line (a module loaded only for a run that opens it, on Linux),
// so that a run without a window loads no toolkit.
struct WindowStart {
    ModelParameters parameters;
    std::optional<unsigned> seed;
    const char* programName;
};

// Runs the window until it closes; the program's exit status. The one
// name the window's module shows.
extern "C" __attribute__((visibility("default"))) int orvaneRunWindow(const WindowStart* start);

// The entry's name, for a loader that looks it up.
inline constexpr const char* kWindowEntryName = "orvaneRunWindow";

// Opens the window of `start`: the loaded module's entry, or the one linked
// in; one line and status 1 where it cannot be had.
int openWindow(const WindowStart& start);
