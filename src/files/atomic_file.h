#pragma once

#include <optional>
#include <string>

// Writes `bytes` to the file `path` whole or not at all: into a new file
// beside it, then renamed over it. On failure nothing new is left behind and
// a file that was there stays as it was; the reason comes back, in one line.
// A file that is there and no regular one (a pipe, a terminal, a device,
// /dev/stdout) is written straight, as GNU tools write it
// (writtenStraight).
//
// Replacing a file keeps what its owner set: its permission bits and, where
// the writer may set them, its owner and group (on Windows its attributes
// and access list). A symbolic link is followed: the file it leads to is
// replaced and the link stays a link. The new file is a new inode, so other
// hard links to the old one keep the old contents.
std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& bytes);

// Why nothing can be written at `path` as it stands, found without opening
// anything: a directory there, or a symbolic link that leads nowhere.
// Nothing when a file is there, or nothing is (whether its directory exists
// is left to the writing).
std::optional<std::string> replaceProblem(const std::string& path);

// Whether something that is no regular file is at `path` (a link
// followed), which writeFileAtomically writes straight: its name says
// nothing of what it takes.
bool writtenStraight(const std::string& path);
