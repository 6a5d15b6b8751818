#include "standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

Printed printToStandardOutput(const std::string& bytes)
{
    // A closed pipe is then EPIPE from the write, not the end of the
    // process: the caller still removes what it made and sets the status.
    std::signal(SIGPIPE, SIG_IGN);
    std::fflush(stdout);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EPIPE)
            return {Printed::Outcome::readerGone, {}};
        if (n <= 0)
            return {Printed::Outcome::failed, std::strerror(n < 0 ? errno : EIO)};
        written += static_cast<std::size_t>(n);
    }
    return {Printed::Outcome::whole, {}};
}
