// The page's address: read by the command line's parser, and written so
// that it reads back as the very same parameters.

#include "model_constants.h"
#include "page_address.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace {

std::vector<AddressPart> partsOf(const std::string& query)
{
    std::vector<AddressPart> parts;
    std::stringstream stream(query);
    std::string part;
    while (std::getline(stream, part, '&')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos)
            parts.push_back({part, std::nullopt});
        else
            parts.push_back({part.substr(0, equals), part.substr(equals + 1)});
    }
    return parts;
}

// The very number, or where no number in the option's unit converts to it
// (a millivolt's thousandth can fall between two doubles of volts, and a
// dBm/Hz step is some thirty of W/Hz), the nearest one does: the same to
// thirteen figures, where the page shows five.
bool sameOrNearest(double read, double wanted)
{
    return read == wanted || std::abs(read - wanted) <= 1e-13 * std::abs(wanted);
}

CommandLine read(const std::string& query)
{
    auto parsed = parseAddress(partsOf(query));
    if (const auto* error = std::get_if<UsageError>(&parsed))
        ADD_FAILURE() << query << ": " << error->message;
    return std::get<CommandLine>(parsed);
}

TEST(PageAddress, EveryReachableStateReadsBack)
{
    using Step = std::function<void(ModelParameters&)>;
    const std::vector<std::pair<const char*, Step>> walks{
        {"amplitude up", [](ModelParameters& p) { p.increaseAmplitude(); }},
        {"amplitude down", [](ModelParameters& p) { p.decreaseAmplitude(); }},
        {"noise up", [](ModelParameters& p) { p.increaseNoise(); }},
        {"noise down", [](ModelParameters& p) { p.decreaseNoise(); }},
        {"bandwidth up", [](ModelParameters& p) { p.increaseBandwidth(); }},
        {"bandwidth down", [](ModelParameters& p) { p.decreaseBandwidth(); }},
    };
    for (const auto& [name, step] : walks) {
        ModelParameters parameters;
        parameters.toggleDynamic();
        // Past the bound and back: every value the keys reach on the way.
        for (int i = 0; i < 260; ++i) {
            step(parameters);
            const std::string query = addressQuery(parameters, 4294967295u);
            const CommandLine line = read(query);
            ASSERT_TRUE(sameOrNearest(line.parameters.amplitude, parameters.amplitude))
                << name << ": " << query;
            ASSERT_TRUE(sameOrNearest(line.parameters.noiseDensity, parameters.noiseDensity))
                << name << ": " << query;
            // Past its option's range, the range's bound.
            ASSERT_TRUE(sameOrNearest(line.parameters.bandwidth,
                                      std::min(parameters.bandwidth, model::kBandwidthMax)))
                << name << ": " << query;
            ASSERT_TRUE(line.parameters.dynamic()) << query;
            ASSERT_EQ(line.parameters.autoScale, 0) << query;
            ASSERT_EQ(line.seed, 4294967295u) << query;
        }
    }
}

TEST(PageAddress, WritesWhatDiffersFromTheStartInTheFewestFigures)
{
    const struct {
        const char* given;
        const char* written;
    } cases[] = {
        {"", ""},
        {"seed=0", "seed=0"},
        {"amplitude=1", ""},  // the start value
        {"amplitude=3.16&noise=-150&bandwidth=5", "amplitude=3.16&noise=-150&bandwidth=5"},
        {"seed=7&auto-scale&dynamic&bandwidth=5.0", "bandwidth=5&auto-scale&dynamic&seed=7"},
    };
    for (const auto& c : cases) {
        const CommandLine line = read(c.given);
        EXPECT_EQ(addressQuery(line.parameters, line.seed), c.written) << c.given;
    }
}

TEST(PageAddress, RefusesInTheCommandLinesWords)
{
    const struct {
        const char* query;
        const char* message;
    } cases[] = {
        {"amplitude=1000", "--amplitude 1000 is out of range: 0.0316 to 316 mV"},
        {"volume=11", "unknown option '--volume=11'"},
        {"dynamic=yes", "--dynamic takes no value"},
        {"seed", "--seed needs a value: N"},
        {"export=p.png", "--export has no place in a page's address"},
        {"trace=csv", "--trace has no place in a page's address"},
        {"help", "--help has no place in a page's address"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseAddress(partsOf(c.query));
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.query;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message) << c.query;
    }
}

}  // namespace
