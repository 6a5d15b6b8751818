// What a save writes where: the format a name and the dialog's choice
// give, and the places a save refuses before it draws anything.

#include "additive_feedback_generator.h"
#include "page_saving.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PageSaving, NameOrChosenTypeGivesTheFormat)
{
    // The list is the platform's formats with an extension, in order.
    const std::string types = pictureFileTypes();
    EXPECT_EQ(types, "SVG (*.svg)|*.svg|PNG (*.png)|*.png|PDF (*.pdf)|*.pdf");
    struct Case {
        const char* name;
        int chosenType;
        const char* path;
        const char* format;
    };
    const Case cases[] = {
        {"page.png", 0, "page.png", "PNG"},      // the name's extension wins
        {"Page.PDF", 1, "Page.PDF", "PDF"},      // in any case
        {"page", 1, "page.png", "PNG"},          // no extension: the chosen type's
        {"page.txt", 2, "page.txt.pdf", "PDF"},  // an unknown one: kept, the type's added
        {"dir.v2/page", 0, "dir.v2/page.svg", "SVG"},
        {"page", 7, "page.svg", "SVG"},  // no type chosen: the first
    };
    for (const Case& c : cases) {
        const SaveTarget target = pictureSaveTarget(c.name, c.chosenType);
        EXPECT_EQ(target.path, c.path) << c.name;
        ASSERT_NE(target.format, nullptr) << c.name;
        EXPECT_STREQ(target.format->name, c.format) << c.name;
    }
    EXPECT_EQ(traceSavePath("trace"), "trace.csv");
    EXPECT_EQ(traceSavePath("trace.txt"), "trace.txt");
}

TEST(PageSaving, RefusesWhatIsNoFileAndLeavesItAsItWas)
{
    const fs::path dir = fs::temp_directory_path() / ("orvane-save-" + std::to_string(getpid()));
    fs::create_directories(dir / "a directory");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"a directory", "is a directory"},
        {"fifo", "is no regular file"},
        {"dangling", "is a symbolic link to nothing"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        for (const bool trace : {false, true}) {
            ShownPage shown{ModelParameters{}, std::make_unique<AdditiveFeedbackGenerator>(1),
                            std::nullopt};
            const std::optional<std::string> failure =
                trace ? saveTrace(std::move(shown), path)
                      : savePicture(std::move(shown), *pictureSaveTarget("x.svg", 0).format, path,
                                    1.0);
            ASSERT_TRUE(failure.has_value()) << c.name;
            EXPECT_NE(failure->find(c.reason), std::string::npos) << c.name << ": " << *failure;
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "a directory"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
        << "a save left a file behind";
    fs::remove_all(dir);
}

}  // namespace
