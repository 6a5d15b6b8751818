#pragma once

#include <optional>
#include <string>

// Writes `bytes` to the file `path` whole or not at all: into a new file
// beside it, then renamed over it. On failure nothing new is left behind and
// a file that was there stays as it was; the reason comes back, as the
// system words it.
std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& bytes);
