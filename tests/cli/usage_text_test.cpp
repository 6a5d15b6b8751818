// --help and the man page come from the one option table: every option is
// in both, with its range where it has one.

#include "option_table.h"
#include "usage_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::vector<std::string> kExtensions{"svg", "png", "pdf"};

TEST(UsageText, ShowsEveryOptionOfTheTableWithItsRange)
{
    const std::string help = usageText(kExtensions);
    const std::string man = manPage("1.2.3", kExtensions);
    for (const OptionSpec& option : optionTable()) {
        const std::string name = std::string("--") + option.longName;
        EXPECT_NE(help.find(name), std::string::npos) << name;
        // roff spells a hyphen \-.
        std::string roffName;
        for (char c : name)
            roffName += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find(roffName), std::string::npos) << name;
        if (option.range != nullptr) {
            EXPECT_NE(help.find(rangeText(option.range())), std::string::npos) << name;
        }
    }
    EXPECT_NE(help.find("(.svg, .png or .pdf)"), std::string::npos);
    EXPECT_EQ(help.rfind("Usage: orvane", 0), 0u);
    EXPECT_EQ(man.rfind(".TH ORVANE 1", 0), 0u);
    EXPECT_NE(man.find("orvane 1.2.3"), std::string::npos);
    for (std::size_t begin = 0, end; begin < help.size(); begin = end + 1) {
        end = help.find('\n', begin);
        const std::string line = help.substr(begin, end - begin);
        if (line.find("orvane --") == std::string::npos) {  // examples stay whole
            EXPECT_LE(line.size(), 79u) << line;
        }
    }
}

}  // namespace
