#pragma once

#include <string>

// A directory that only this user can enter, with a name nobody can
// guess, removed with everything in it when the object goes.
class PrivateTempDir {
public:
    // Made in the user's temporary place: $TMPDIR or /tmp; on Windows the
    // user's temporary path.
    PrivateTempDir();
    ~PrivateTempDir();

    PrivateTempDir(const PrivateTempDir&) = delete;
    PrivateTempDir& operator=(const PrivateTempDir&) = delete;

    bool ok() const { return !path_.empty(); }
    // In UTF-8.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
