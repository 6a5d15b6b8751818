#pragma once

#include <string>

// A directory that only this user can enter, with a name nobody can
// guess, removed with everything in it when the object goes.
class PrivateTempDir {
public:
    // Made under $TMPDIR, or /tmp.
    PrivateTempDir();
    ~PrivateTempDir();

    PrivateTempDir(const PrivateTempDir&) = delete;
    PrivateTempDir& operator=(const PrivateTempDir&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
