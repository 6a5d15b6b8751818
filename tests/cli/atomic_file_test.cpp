// A file is written whole or not at all, and a file that was there stays
// as it was when the writing fails.

#include "atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct AtomicFile : testing::Test {
    AtomicFile()
        : directory(fs::path(testing::TempDir()) / ("atomic-" + std::to_string(::getpid())))
    {
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    ~AtomicFile() override { fs::remove_all(directory); }

    std::string read(const fs::path& path) const
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }

    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory), {}));
    }

    fs::path directory;
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOne)
{
    const fs::path file = directory / "page.svg";
    EXPECT_EQ(writeFileAtomically(file.string(), std::string("first\0bytes", 11)), std::nullopt);
    EXPECT_EQ(read(file), std::string("first\0bytes", 11));
    EXPECT_EQ(writeFileAtomically(file.string(), "second"), std::nullopt);
    EXPECT_EQ(read(file), "second");
    EXPECT_EQ(entries(), 1u);  // nothing beside it
}

TEST_F(AtomicFile, FailsWithTheReasonAndLeavesEverythingAsItWas)
{
    const fs::path existing = directory / "kept.png";
    std::ofstream(existing) << "old";
    const fs::path aDirectory = directory / "sub";
    fs::create_directory(aDirectory);

    // The reasons as the system words them; Windows and wine word them
    // differently, so there only that there is one.
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {aDirectory, "Is a directory"},
        {directory / "missing" / "page.pdf", "No such file or directory"},
        {existing / "page.pdf", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const std::optional<std::string> reason = writeFileAtomically(c.path.string(), "new");
        ASSERT_TRUE(reason);
#ifdef _WIN32
        EXPECT_FALSE(reason->empty());
#else
        EXPECT_EQ(*reason, c.reason);
#endif
    }
    EXPECT_EQ(read(existing), "old");
    EXPECT_TRUE(fs::is_directory(aDirectory) && fs::is_empty(aDirectory));
    EXPECT_EQ(entries(), 2u);
}

}  // namespace
