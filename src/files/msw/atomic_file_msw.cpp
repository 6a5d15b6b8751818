#include "atomic_file.h"

#include <windows.h>

#include <random>
#include <string>

namespace {

std::wstring wide(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring text(length > 0 ? length - 1 : 0, L'\0');
    if (length > 1)
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, text.data(), length);
    return text;
}

std::string reason(DWORD error)
{
    char* message = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<char*>(&message), 0, nullptr);
    std::string text = message != nullptr ? message : "error " + std::to_string(error);
    LocalFree(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::optional<std::string> problemOf(const std::wstring& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "is a directory";
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return "is not a regular file";
    return std::nullopt;
}

// The name with its folder: ReplaceFileW under wine looks for a folder in
// the name it is given, and a bare file name has none.
std::wstring fullPath(const std::wstring& name)
{
    const DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring path(length, L'\0');
    const DWORD written =
        length > 0 ? GetFullPathNameW(name.c_str(), length, path.data(), nullptr) : 0;
    if (written == 0 || written >= length)
        return name;
    path.resize(written);
    return path;
}

// What of the old file's attributes the new one takes: Windows'
// ReplaceFileW merges them in itself, wine's moves the new file into place
// as it is.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

std::optional<std::string> replaceProblem(const std::string& path)
{
    return problemOf(wide(path));
}

// Windows' devices (NUL, CON) are refused as they were: nothing is written
// straight.
bool writtenStraight(const std::string&)
{
    return false;
}

std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::wstring target = fullPath(wide(path));
    if (std::optional<std::string> problem = problemOf(target))
        return problem;
    const DWORD oldAttributes = GetFileAttributesW(target.c_str());
    const bool replacing = oldAttributes != INVALID_FILE_ATTRIBUTES;

    // Beside the file, under a name nobody else picks.
    std::random_device random;
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring temporary;
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = target + L"." + std::to_wstring(random()) + L".tmp";
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return reason(GetLastError());
    }
    if (file == INVALID_HANDLE_VALUE)
        return reason(GetLastError());

    std::size_t written = 0;
    bool ok = true;
    while (ok && written < bytes.size()) {
        DWORD chunk = 0;
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        ok = WriteFile(file, bytes.data() + written, wanted, &chunk, nullptr) != 0 && chunk > 0;
        written += chunk;
    }
    ok = ok && FlushFileBuffers(file) != 0;
    DWORD error = ok ? 0 : GetLastError();
    CloseHandle(file);
    if (ok && replacing && (oldAttributes & kKeptAttributes) != 0)
        ok = SetFileAttributesW(temporary.c_str(), oldAttributes & kKeptAttributes) != 0;
    if (!ok && error == 0)
        error = GetLastError();
    // ReplaceFileW gives the new file the old one's access list and
    // attributes (hidden, say); a new name takes a plain move.
    const bool placed =
        ok && (replacing ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                         : MoveFileExW(temporary.c_str(), target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0);
    if (ok && !placed) {
        ok = false;
        error = GetLastError();
    }
    if (!ok) {
        DeleteFileW(temporary.c_str());
        return reason(error);
    }
    return std::nullopt;
}
