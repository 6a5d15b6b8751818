// A file is written whole or not at all, and a file that was there stays
// as it was when the writing fails.

#include "atomic_file.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <iterator>
#include <string>
#include <thread>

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
        {aDirectory, "is a directory"},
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

#ifdef _WIN32

// Replacing keeps the attributes the owner set: a hidden file stays hidden.
TEST_F(AtomicFile, ReplacingKeepsAHiddenFileHidden)
{
    const fs::path file = directory / "page.emf";
    std::ofstream(file) << "old";
    ASSERT_NE(SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_HIDDEN), 0);
    // A bare name too: the writer finds its folder.
    const fs::path here = fs::current_path();
    fs::current_path(directory);
    EXPECT_EQ(writeFileAtomically("page.emf", "new"), std::nullopt);
    fs::current_path(here);
    EXPECT_EQ(read(file), "new");
    EXPECT_NE(GetFileAttributesW(file.wstring().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(entries(), 1u);
}

#else

struct stat statusOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Replacing keeps the permission bits the owner set, whatever the umask.
TEST_F(AtomicFile, ReplacingKeepsTheMode)
{
    for (const mode_t mode : {0600, 0640, 0444}) {
        SCOPED_TRACE(std::to_string(mode));
        const fs::path file = directory / "page.svg";
        std::ofstream(file) << "old";
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_EQ(writeFileAtomically(file.string(), "new"), std::nullopt);
        EXPECT_EQ(read(file), "new");
        EXPECT_EQ(statusOf(file).st_mode & 07777, mode);
        fs::remove(file);
    }
}

// A file another user owns keeps its owner and group. Only root can give a
// file away, so only root can make one to replace.
TEST_F(AtomicFile, ReplacingKeepsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another owner and group";
    const uid_t daemonUser = 1;
    const gid_t daemonGroup = 1;
    const fs::path file = directory / "page.svg";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(::chown(file.c_str(), daemonUser, daemonGroup), 0);
    EXPECT_EQ(writeFileAtomically(file.string(), "new"), std::nullopt);
    EXPECT_EQ(read(file), "new");
    const struct stat status = statusOf(file);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(status.st_uid, daemonUser);
    EXPECT_EQ(status.st_gid, daemonGroup);
}

// A symbolic link leads to the file replaced, beside which the new one is
// made; the link stays a link.
TEST_F(AtomicFile, ReplacesTheFileALinkLeadsTo)
{
    const fs::path elsewhere = directory / "elsewhere";
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere / "page.svg") << "old";
    const fs::path link = directory / "link.svg";
    fs::create_symlink("elsewhere/page.svg", link);
    EXPECT_EQ(writeFileAtomically(link.string(), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "elsewhere/page.svg");
    EXPECT_EQ(read(elsewhere / "page.svg"), "new");
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1);
}

// A directory, or a link that leads nowhere, is refused before anything is
// opened, and nothing is made.
TEST_F(AtomicFile, RefusesADirectoryAndALinkToNothing)
{
    const fs::path dangling = directory / "dangling.svg";
    fs::create_symlink("missing.svg", dangling);
    const fs::path linkToDirectory = directory / "folder.svg";
    fs::create_directory_symlink(directory, linkToDirectory);
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {dangling, "is a symbolic link to nothing: missing.svg"},
        {linkToDirectory, "is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_FALSE(writtenStraight(c.path.string()));
        EXPECT_EQ(replaceProblem(c.path.string()), c.reason);
        EXPECT_EQ(writeFileAtomically(c.path.string(), "new"), c.reason);
    }
    EXPECT_FALSE(fs::exists(directory / "missing.svg"));
    EXPECT_EQ(entries(), 2u);
}

// What is there and no regular file is written straight, as GNU tools
// write it: a FIFO gets the bytes in its reader, with nothing made beside
// it; a link to it is followed; /dev/null is one such file.
TEST_F(AtomicFile, WritesStraightIntoWhatIsNoRegularFile)
{
    const fs::path fifo = directory / "fifo.svg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path linkToFifo = directory / "link.svg";
    fs::create_symlink("fifo.svg", linkToFifo);
    for (const fs::path& path : {fifo, linkToFifo}) {
        SCOPED_TRACE(path.string());
        EXPECT_TRUE(writtenStraight(path.string()));
        EXPECT_EQ(replaceProblem(path.string()), std::nullopt);
        std::string received;
        std::thread reader([&] {
            std::ifstream in(fifo, std::ios::binary);
            received.assign(std::istreambuf_iterator<char>(in), {});
        });
        EXPECT_EQ(writeFileAtomically(path.string(), "through the pipe"), std::nullopt);
        reader.join();
        EXPECT_EQ(received, "through the pipe");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entries(), 2u);
    // The system's own devices are written in tests/cli/straight_targets.sh,
    // as a user who could not replace them if the writing went wrong.
    EXPECT_TRUE(writtenStraight("/dev/null"));
    EXPECT_FALSE(writtenStraight((directory / "new.svg").string()));
}

#endif

}  // namespace
