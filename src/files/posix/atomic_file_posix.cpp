#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <variant>
#include <vector>

namespace {

std::string reason(int error)
{
    return std::strerror(error);
}

// What a file to write lands on: the path, or the file a symbolic link at
// it leads to, with that file's status where there is one. A target that
// is there but is no regular file (a pipe, a terminal, /dev/null,
// /dev/stdout) is written straight, as GNU tools write it: there is
// nothing beside it to rename.
struct Target {
    std::string path;
    std::optional<struct stat> existing;
    bool straight = false;
};

std::variant<Target, std::string> findTarget(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::variant<Target, std::string>(Target{path, std::nullopt})
                               : reason(errno);
    Target target{path, status};
    if (S_ISLNK(status.st_mode)) {
        // Followed by the system itself: /dev/stdout leads through
        // /proc/self/fd/1 to a pipe that has no path.
        if (::stat(path.c_str(), &status) != 0) {
            if (errno != ENOENT)
                return reason(errno);
            std::vector<char> link(PATH_MAX);
            const ssize_t length = ::readlink(path.c_str(), link.data(), link.size() - 1);
            return "is a symbolic link to nothing: " +
                   std::string(link.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
        }
        target = Target{path, status};
        char resolved[PATH_MAX];
        if (S_ISREG(status.st_mode) && ::realpath(path.c_str(), resolved) != nullptr)
            target.path = resolved;
    }
    if (S_ISDIR(status.st_mode))
        return std::string("is a directory");
    target.straight = !S_ISREG(status.st_mode);
    return target;
}

// Writes everything, across short writes and interruptions.
bool writeAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Into a file that is there and no regular one, as it is.
std::optional<std::string> writeStraight(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return reason(errno);
    bool ok = writeAll(fd, bytes);
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        return reason(error != 0 ? error : EIO);
    return std::nullopt;
}

// The new file gets the old one's owner and group where this process may
// give them (as root; a user may give a group they belong to), then its
// permission bits: after the owner, since a change of owner clears the
// set-user-ID bit.
bool keepOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno == EPERM)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// A new file gets the mode any new file would: mkstemp's 0600 opened to
// what the umask allows.
bool newFileMode(int fd)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

}  // namespace

bool writtenStraight(const std::string& path)
{
    const std::variant<Target, std::string> target = findTarget(path);
    const auto* found = std::get_if<Target>(&target);
    return found != nullptr && found->straight;
}

std::optional<std::string> replaceProblem(const std::string& path)
{
    const std::variant<Target, std::string> target = findTarget(path);
    if (const auto* problem = std::get_if<std::string>(&target))
        return *problem;
    return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::variant<Target, std::string> found = findTarget(path);
    if (const auto* problem = std::get_if<std::string>(&found))
        return *problem;
    const Target& target = std::get<Target>(found);
    if (target.straight)
        return writeStraight(target.path, bytes);

    // Beside the file replaced, so that the rename stays on its file system.
    std::string pattern = target.path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return reason(errno);
    const std::string temporary = name.data();

    bool ok = (target.existing ? keepOwnerAndMode(fd, *target.existing) : newFileMode(fd)) &&
              writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return reason(error != 0 ? error : EIO);
    }
    return std::nullopt;
}
