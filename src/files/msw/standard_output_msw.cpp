/*
 * Pushes a byte string through the C runtime's descriptor in pieces, stopping at the first write
 * that fails.
 */
#include "standard_output.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

Printed printToStandardOutput(const std::string& bytes)
{
    // Bytes as they are: no CR put before each LF of a PNG.
    std::fflush(stdout);
    // The flush comes first, so text already buffered goes out ahead of these bytes, under the old
    // mode.
    _setmode(_fileno(stdout), _O_BINARY);
    std::size_t written = 0;
    while (written < bytes.size()) {
        // _write returns an int, so a piece stays at 1 GiB or less for its count to fit.
        const unsigned chunk =
            static_cast<unsigned>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        const int n = _write(_fileno(stdout), bytes.data() + written, chunk);
        if (n < 0 && errno == EPIPE)
            return {Printed::Outcome::readerGone, {}};
        // A zero return sets no errno, so EIO stands in; retrying it could loop forever.
        if (n <= 0)
            return {Printed::Outcome::failed, std::strerror(n < 0 ? errno : EIO)};
        written += static_cast<std::size_t>(n);
    }
    return {Printed::Outcome::whole, {}};
}
