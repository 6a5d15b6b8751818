/*
 * Makes a new directory with a random name under the temporary path, open to the account this
 * process runs as, and removes it with its contents on destruction. The constructor turns the
 * process's user into a security descriptor first, then tries names until the system creates one.
 * Each failure returns early and leaves path_ unset, which is why the destructor asks ok() before
 * it deletes.
 */
#include "private_temp_dir.h"

#include <windows.h>

#include <bcrypt.h>
#include <sddl.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace {

constexpr int kNameBytes = 16;
// A clash of 128 random bits means something else is wrong.
constexpr int kAttempts = 3;

// Two digits a byte, high half first: 0x3f becomes "3f", so 16 bytes give 32 characters. Nothing
// if the system yields no random bytes.
std::optional<std::wstring> randomHex()
{
    unsigned char bytes[kNameBytes];
    if (!BCRYPT_SUCCESS(
            BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return std::nullopt;
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xf];
    }
    return hex;
}

// The user this process runs as, in SDDL's notation.
std::optional<std::wstring> userSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return std::nullopt;
    DWORD size = 0;
    // This call has no buffer and is expected to fail; it only reports the size needed. A size
    // still zero means the query itself failed.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    const bool known =
        size != 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    if (!known)
        return std::nullopt;
    wchar_t* text = nullptr;
    // The SID lies inside `buffer`, which must outlive this conversion.
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
        return std::nullopt;
    std::wstring sid(text);
    LocalFree(text);
    return sid;
}

struct LocalFreer {
    void operator()(void* memory) const { LocalFree(memory); }
};

// Full control for this user alone, not inherited from the parent: the
// temporary path may be one that others can read.
std::unique_ptr<void, LocalFreer> ownerOnlyDescriptor()
{
    const std::optional<std::wstring> sid = userSid();
    if (!sid)
        return nullptr;
    // OICI passes the entry on to the files and directories made inside.
    const std::wstring sddl = L"D:P(A;OICI;FA;;;" + *sid + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return nullptr;
    return std::unique_ptr<void, LocalFreer>(descriptor);
}

}  // namespace

PrivateTempDir::PrivateTempDir()
{
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    // A length above MAX_PATH is the room the path would need, and `base` then holds no path.
    if (length == 0 || length > MAX_PATH)
        return;
    const std::unique_ptr<void, LocalFreer> descriptor = ownerOnlyDescriptor();
    if (!descriptor)
        return;
    // Holds a bare pointer to the descriptor, so `descriptor` has to live until the last attempt.
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::optional<std::wstring> name = randomHex();
        if (!name)
            return;
        // Fails if the name exists, so the directory is always a new one.
        const std::filesystem::path path = std::filesystem::path(base) / (L"orvane-" + *name);
        if (CreateDirectoryW(path.c_str(), &attributes)) {
            path_ = path.u8string();
            return;
        }
        // Only a name clash is worth another name; other errors end the attempts.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return;
    }
}

PrivateTempDir::~PrivateTempDir()
{
    if (ok()) {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::u8path(path_), ignored);
    }
}
