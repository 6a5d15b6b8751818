#include "parent_console.h"

#include <windows.h>

#include <cstdio>

namespace {

// A stream the starter redirected (a file, a pipe) stays where it goes.
void attach(DWORD stream, const char* mode, FILE* file)
{
    const HANDLE handle = GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        GetFileType(handle) == FILE_TYPE_UNKNOWN)
        std::freopen("CONOUT$", mode, file);
}

}  // namespace

// A window program has no console of its own; it borrows the one it was
// started from, if any, so that --help, --version and --figures print there.
void useParentConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    attach(STD_OUTPUT_HANDLE, "w", stdout);
    attach(STD_ERROR_HANDLE, "w", stderr);
}
