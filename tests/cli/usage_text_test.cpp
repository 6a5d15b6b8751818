// --help and the man page come from the one option table: every option is
// in both, with its range where it has one.

#include "model_parameters.h"
#include "option_table.h"
#include "spectrum_model.h"
#include "units.h"
#include "usage_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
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
        if (option.number != nullptr) {
            EXPECT_NE(help.find(rangeText(*option.number)), std::string::npos) << name;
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

// Each range's start as --help prints it is the start to its last printed
// digit: the noise density starts at 2e-19 W/Hz, -156.9897 dBm/Hz, which
// "-157" would not be.
TEST(UsageText, PrintsEachStartToItsLastDigit)
{
    std::string help;  // one line per option: wrapped lines joined again
    for (char c : usageText(kExtensions))
        if (c != '\n' && !(c == ' ' && !help.empty() && help.back() == ' '))
            help += c;
    for (const OptionSpec& option : optionTable()) {
        if (option.number == nullptr)
            continue;
        SCOPED_TRACE(option.longName);
        const std::string synopsis = std::string("--") + option.longName + "=";
        const std::size_t line = help.find(synopsis);
        const std::size_t start = help.find("(start ", line);
        ASSERT_NE(start, std::string::npos);
        const std::string printed = help.substr(start + 7, help.find(')', start) - (start + 7));
        const std::size_t point = printed.find('.');
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
        EXPECT_NEAR(std::stod(printed), option.number->range.start, 0.5 * std::pow(10.0, -decimals))
            << printed;
    }
    EXPECT_NE(help.find("(start -156.99)"), std::string::npos);
}

// The man page's note on the keys' drift holds what the model does: the
// bandwidth nine key steps down from the start reach, and the band share
// of that bandwidth against --bandwidth 5's, to the note's last digit.
// --help leaves the note out: it says what each option does.
TEST(UsageText, ManPageNoteOnTheKeysDriftIsTheModels)
{
    std::string man;  // roff's \- read as a hyphen again
    const std::string roffed = manPage("1.2.3", kExtensions);
    for (std::size_t i = 0; i < roffed.size(); ++i)
        if (!(roffed[i] == '\\' && i + 1 < roffed.size() && roffed[i + 1] == '-'))
            man += roffed[i];
    std::smatch note;
    ASSERT_TRUE(std::regex_search(
        man, note,
        std::regex(
            R"(nine steps down from 10 MHz give ([0-9.]+) MHz[\s\S]*as --bandwidth ([0-9.]+) )"
            R"(does: P\(\+-B/2\)/Ptot (-[0-9.]+) dB against (-[0-9.]+) dB)")))
        << man;

    ModelParameters keys;
    ASSERT_EQ(units::bandwidthToMhz(keys.bandwidth), 10.0);
    for (int step = 0; step < 9; ++step)
        keys.decreaseBandwidth();
    EXPECT_EQ(std::strtod(note[1].str().c_str(), nullptr), units::bandwidthToMhz(keys.bandwidth));

    // The band share, printed as the note prints it: to three decimals.
    const auto shareDb = [](double megahertz) {
        ModelParameters parameters;
        parameters.bandwidth = units::mhzToBandwidth(megahertz);
        SpectrumStatistics statistics;
        computeDisplayRange(parameters, statistics);
        computeBandPower(statistics);
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", statistics.inBandFractionDb);
        return std::string(text);
    };
    EXPECT_EQ(note[3].str(), shareDb(std::strtod(note[2].str().c_str(), nullptr)));
    EXPECT_EQ(note[4].str(), shareDb(5.0));
    EXPECT_NE(note[3].str(), note[4].str());

    EXPECT_EQ(usageText(kExtensions).find("nine steps"), std::string::npos);
}

}  // namespace
