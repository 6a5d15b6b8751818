/*
 * Checks a temporary directory that lives as long as its object: open to its owner alone, named
 * apart from another that exists at the same time, and reporting through ok() when it could not be
 * made.
 */
#include "private_temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(PrivateTempDir, IsOnlyForThisUserAndGoesWithItsContents)
{
    fs::path path;
    {
        const PrivateTempDir directory;
        ASSERT_TRUE(directory.ok());
        path = directory.path();
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all);
        // With a file and a subdirectory inside, removing only an empty directory would not be
        // enough.
        std::ofstream(path / "page.svg") << "<svg/>";
        fs::create_directory(path / "left-behind");
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(PrivateTempDir, EachGetsItsOwnName)
{
    const PrivateTempDir first;
    const PrivateTempDir second;
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first.path(), second.path());
}

TEST(PrivateTempDir, ReportsFailureWhenTheTemporaryPlaceIsMissing)
{
    const char* saved = std::getenv("TMPDIR");
    // Copied, since the setenv below may invalidate the string getenv returned.
    const std::string savedValue = saved ? saved : "";
    setenv("TMPDIR", "/nonexistent/orvane-test", 1);
    const PrivateTempDir directory;
    if (saved)
        setenv("TMPDIR", savedValue.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_FALSE(directory.ok());
}
