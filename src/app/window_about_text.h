#pragma once

#include <string>

// The window's about box: program, tool chain, the toolkit it is built
// with, and version; no line feed after the last line.
std::string aboutText();
