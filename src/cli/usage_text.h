#pragma once

#include <string>

#include <vector>

// What --help prints: the usage, every option of the table with its range,
// and examples. `extensions`: the picture formats' file extensions.
std::string usageText(const std::vector<std::string>& extensions);

// The man page orvane(1) in roff, from the same table.
std::string manPage(const std::string& version, const std::vector<std::string>& extensions);

// What --version prints.
std::string versionText(const std::string& version);
