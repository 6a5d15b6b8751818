#pragma once

#include <string>

// The texts of the help and about boxes. Plain strings, no toolkit, so that
// every shell shows them and they can be checked character for character.

inline constexpr const char* kHelpCaption = "Orvane Help ";
inline constexpr const char* kAboutCaption = "About Orvane ";

// The key list, each key as the command table gives it; every line ends in
// a line feed, the last one too.
std::string helpText();

// The about box's text, with `toolkitLine` as its fifth line, where a shell
// names what it is built on ("  using wxWidgets-3.2.2"); no line feed after
// the last line.
std::string aboutTextUsing(const std::string& toolkitLine);

// The compiler that built the program, e.g. "gcc 12.2.0" or "clang 14.0.6".
std::string toolChainName();
