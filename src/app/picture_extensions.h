#pragma once

#include <string>
#include <vector>

// The file extensions of this platform's picture formats, in their order.
std::vector<std::string> pictureExtensions();
