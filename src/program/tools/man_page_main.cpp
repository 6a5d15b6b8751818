// Prints the man page, made from the command line's option table, for the
// build to install as orvane.1.
#include "picture_format.h"
#include "usage_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

// C stdio, not a stream: it leaves the system's reason in errno at each step
// (opening, writing, or the flush at closing), so the message can name it.
int failedWriting(const char* path)
{
    std::cerr << "orvane_man_page: cannot write " << path << ": " << std::strerror(errno) << '\n';
    return kFailureStatus;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvane_man_page VERSION OUTPUT\n";
        return kUsageStatus;
    }
    const char* path = argv[2];
    const std::string page = manPage(argv[1], pictureExtensions());
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return failedWriting(path);
    }
    const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) {
        errno = writeError;  // the reason the write stopped, not what closing said after it
    }
    if (!written || !closed) {
        return failedWriting(path);
    }
    return 0;
}
