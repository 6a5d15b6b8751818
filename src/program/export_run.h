#pragma once

#include "command_line.h"

// Does what the command line asks without a window: writes the page to
// each --export file and the figures and the trace where they are asked
// for. Needs no display. The exit status: 0, 1 when a picture cannot be
// drawn or a file written, 2 for an export whose name names no picture
// format.
int runWithoutWindow(const CommandLine& line, const char* programName);
