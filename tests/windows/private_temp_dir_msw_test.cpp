// The SVG export's private directory on Windows: in the user's temporary
// path, a new unguessable name each time, and gone with its contents. (Its
// owner-only access list cannot be read back under wine, which gives files
// an access list of its own.)

#include "private_temp_dir.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

fs::path userTempPath()
{
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    return fs::path(std::wstring(base, length)).parent_path();
}

}  // namespace

TEST(PrivateTempDir, IsANewUnguessableDirectoryInTheUsersTemporaryPath)
{
    const PrivateTempDir first;
    const PrivateTempDir second;
    ASSERT_TRUE(first.ok() && second.ok());
    for (const PrivateTempDir* directory : {&first, &second}) {
        const fs::path path = fs::u8path(directory->path());
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::equivalent(path.parent_path(), userTempPath())) << directory->path();
        // 128 random bits.
        EXPECT_TRUE(std::regex_match(path.filename().string(), std::regex("orvane-[0-9a-f]{32}")))
            << directory->path();
    }
    EXPECT_NE(first.path(), second.path());
}

TEST(PrivateTempDir, GoesWithItsContents)
{
    fs::path path;
    {
        const PrivateTempDir directory;
        ASSERT_TRUE(directory.ok());
        path = fs::u8path(directory.path());
        std::ofstream(path / "page.svg") << "<svg/>";
        fs::create_directory(path / "left-behind");
        std::ofstream(path / "left-behind" / "more.svg") << "<svg/>";
    }
    EXPECT_FALSE(fs::exists(path));
}
