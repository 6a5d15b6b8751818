/*
 * Makes one uniquely named directory per object and deletes it with the object; an empty path_
 * marks a failed creation and keeps the destructor from removing anything.
 */
#include "private_temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

PrivateTempDir::PrivateTempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = (base != nullptr && *base != '\0') ? base : "/tmp";
    pattern += "/orvane-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp picks an unused random name and creates it with mode 0700.
    if (mkdtemp(name.data()) != nullptr)
        path_ = name.data();
}

PrivateTempDir::~PrivateTempDir()
{
    if (ok()) {
        // The overload taking an error code does not throw for file system errors, which a
        // destructor must not let out.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}
