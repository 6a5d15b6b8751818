#pragma once

#include <string>

// The texts of the help and about boxes. Plain strings, no toolkit, so that
// they can be checked character for character.

inline constexpr const char* kHelpCaption = "Orvane Help ";
inline constexpr const char* kAboutCaption = "About Orvane ";

// The key list; every line ends in a line feed, the last one too.
std::string helpText();

// Program, tool chain (compiler and toolkit) and version; no line feed
// after the last line.
std::string aboutText();

// The about box's text with `toolkitLine` as its fifth line, where the
// window names its toolkit.
std::string aboutTextUsing(const std::string& toolkitLine);

// The compiler that built the program, e.g. "gcc 12.2.0" or "clang 14.0.6".
std::string toolChainName();
