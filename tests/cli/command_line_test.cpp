// The command line: what each option sets, what is refused and how it is
// said, and that the values the keys reach come through exactly.

#include "command_line.h"
#include "model_constants.h"
#include "option_table.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::variant<CommandLine, UsageError> parse(std::vector<std::string> arguments)
{
    return parseCommandLine(arguments);
}

CommandLine parsed(std::vector<std::string> arguments)
{
    std::variant<CommandLine, UsageError> result = parse(arguments);
    if (const auto* error = std::get_if<UsageError>(&result)) {
        ADD_FAILURE() << "refused: " << error->message;
        return {};
    }
    return std::get<CommandLine>(result);
}

TEST(CommandLine, NoOptionsStartsTheWindowAsEver)
{
    const CommandLine line = parsed({});
    EXPECT_FALSE(line.withoutWindow() || line.help || line.version || line.seed);
    const ModelParameters start;
    EXPECT_EQ(line.parameters.amplitude, start.amplitude);
    EXPECT_EQ(line.parameters.noiseDensity, start.noiseDensity);
    EXPECT_EQ(line.parameters.bandwidth, start.bandwidth);
    EXPECT_EQ(line.parameters.passCount, 1);
    EXPECT_EQ(line.parameters.autoScale, 0);
}

TEST(CommandLine, SetsEveryParameterInThePanelsUnits)
{
    const CommandLine line = parsed({"--amplitude", "3.16", "--noise=-150", "--bandwidth", "5",
                                     "--auto-scale", "--dynamic", "--seed", "4294967295",
                                     "--export", "a.svg", "--export=b.pdf", "--figures=csv"});
    EXPECT_DOUBLE_EQ(line.parameters.amplitude, 0.00316);
    EXPECT_DOUBLE_EQ(10 * std::log10(line.parameters.noiseDensity) + 30, -150.0);
    EXPECT_DOUBLE_EQ(line.parameters.bandwidth, 0.5);
    EXPECT_EQ(line.parameters.autoScale, 1);
    EXPECT_EQ(line.parameters.passCount, model::kPassCountDynamic);
    EXPECT_EQ(line.seed, 4294967295u);
    EXPECT_EQ(line.exports, (std::vector<std::string>{"a.svg", "b.pdf"}));
    EXPECT_EQ(line.figures, CommandLine::Figures::csv);
    EXPECT_TRUE(line.withoutWindow());

    EXPECT_EQ(parsed({"--figures"}).figures, CommandLine::Figures::json);
    EXPECT_EQ(parsed({"--figures=json"}).figures, CommandLine::Figures::json);
    EXPECT_TRUE(parsed({"-h"}).help && parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"-V"}).version && parsed({"--version"}).version);
}

// Each row of the table says what its option does, and the parser does
// nothing else: a parameter's row sets it within its range, every other
// row takes its value.
TEST(CommandLine, EveryOptionOfTheTableDoesOneThing)
{
    for (const OptionSpec& option : optionTable()) {
        SCOPED_TRACE(option.longName);
        EXPECT_EQ(option.range != nullptr, option.setParameter != nullptr);
        EXPECT_NE(option.setParameter != nullptr, option.take != nullptr);
        if (option.setParameter != nullptr) {
            EXPECT_NE(option.argumentName, nullptr);
        }
    }
}

TEST(CommandLine, TakesTheBoundsThemselvesAndEveryValueBetween)
{
    const OptionRange amplitude = amplitudeRangeMillivolts();
    const OptionRange noise = noiseDensityRangeDbmPerHz();
    const OptionRange bandwidth = bandwidthRangeMhz();
    // As --help prints them, to four figures.
    EXPECT_EQ(parsed({"--amplitude", "0.0316"}).parameters.amplitude, model::kAmplitudeMinVolts);
    EXPECT_EQ(parsed({"--amplitude", "316"}).parameters.amplitude, model::kAmplitudeMaxVolts);
    EXPECT_GE(parsed({"--noise", "-174"}).parameters.noiseDensity,
              model::kNoiseDensityMinWattsPerHz);
    EXPECT_EQ(parsed({"--noise", "-100"}).parameters.noiseDensity,
              model::kNoiseDensityMaxWattsPerHz);
    EXPECT_EQ(parsed({"--bandwidth", "120"}).parameters.bandwidth, model::kBandwidthMax);
    EXPECT_EQ(parsed({"--bandwidth", "5"}).parameters.bandwidth, [] {
        ModelParameters keys;  // nine steps down from 10 MHz, as the keys take them
        for (int i = 0; i < 9; ++i)
            keys.decreaseBandwidth();
        return keys.bandwidth;
    }());
    // Exactly.
    const std::pair<const char*, OptionRange> options[] = {
        {"--amplitude", amplitude}, {"--noise", noise}, {"--bandwidth", bandwidth}};
    char text[64];
    for (const auto& [option, range] : options) {
        for (double bound : {range.lowest, range.highest}) {
            std::snprintf(text, sizeof text, "%.17g", bound);
            SCOPED_TRACE(std::string(option) + " " + text);
            EXPECT_TRUE(std::holds_alternative<CommandLine>(parse({option, text})));
        }
    }
    EXPECT_EQ(parsed({"--bandwidth", "0.5555555555555556"}).parameters.bandwidth,
              model::kBandwidthStep);
    EXPECT_DOUBLE_EQ(parsed({"--amplitude", "123.456"}).parameters.amplitude, 0.123456);
}

TEST(CommandLine, RefusesWithOneLineThatSaysWhatIsWrong)
{
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"page.svg"}, "unexpected argument 'page.svg'"},
        {{"--amplitude"}, "--amplitude needs a value: MV"},
        {{"--amplitude", "loud"}, "--amplitude takes a number, not 'loud'"},
        {{"--amplitude", "nan"}, "--amplitude takes a number, not 'nan'"},
        {{"--noise", "-inf"}, "--noise takes a number, not '-inf'"},
        {{"--noise", "1e999"}, "--noise takes a number, not '1e999'"},
        {{"--amplitude", "3,16"}, "--amplitude takes a number, not '3,16'"},
        {{"--amplitude", "0x10"}, "--amplitude takes a number, not '0x10'"},
        {{"--amplitude", ""}, "--amplitude takes a number, not ''"},
        {{"--amplitude", "500"}, "--amplitude 500 is out of range: 0.0316 to 316 mV"},
        {{"--amplitude", "0.03"}, "--amplitude 0.03 is out of range: 0.0316 to 316 mV"},
        {{"--noise", "-99"}, "--noise -99 is out of range: -174 to -100 dBm/Hz"},
        {{"--noise", "-175"}, "--noise -175 is out of range: -174 to -100 dBm/Hz"},
        {{"--bandwidth", "0.5"}, "--bandwidth 0.5 is out of range: 0.5556 to 120 MHz"},
        {{"--bandwidth", "121"}, "--bandwidth 121 is out of range: 0.5556 to 120 MHz"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295"},
        {{"--seed", "1.5"}, "--seed takes a whole number"},
        {{"--figures=xml"}, "--figures is json or csv, not 'xml'"},
        {{"--dynamic=yes"}, "--dynamic takes no value"},
        {{"--export"}, "--export needs a value: FILE"},
        {{"--export="}, "--export takes a file name"},
    };
    for (const auto& c : cases) {
        const std::variant<CommandLine, UsageError> result = parse(c.arguments);
        const auto* error = std::get_if<UsageError>(&result);
        ASSERT_NE(error, nullptr) << c.arguments[0] << " was taken";
        EXPECT_NE(error->message.find(c.says), std::string::npos)
            << "'" << error->message << "' does not say '" << c.says << "'";
        EXPECT_EQ(error->message.find('\n'), std::string::npos);
    }
}

// Parameters the keys reach, given back as options (in the panel's units,
// every digit), start the very same page: the figures that draw no noise
// are the model's own, to the last bit.
TEST(CommandLine, GivesTheFiguresOfStatesTheKeysReach)
{
    const struct {
        int amplitudeSteps, noiseSteps, bandwidthSteps;
    } states[] = {{0, 0, 0}, {7, -3, 5}, {-40, 20, -17}, {200, -200, 300}, {-200, 200, -300}};
    for (const auto& s : states) {
        ModelParameters keys;
        for (int i = 0; i < std::abs(s.amplitudeSteps); ++i)
            s.amplitudeSteps > 0 ? keys.increaseAmplitude() : keys.decreaseAmplitude();
        for (int i = 0; i < std::abs(s.noiseSteps); ++i)
            s.noiseSteps > 0 ? keys.increaseNoise() : keys.decreaseNoise();
        for (int i = 0; i < std::abs(s.bandwidthSteps); ++i)
            s.bandwidthSteps > 0 ? keys.increaseBandwidth() : keys.decreaseBandwidth();

        char amplitude[32], noise[32], bandwidth[32];
        std::snprintf(amplitude, sizeof amplitude, "%.17g", keys.amplitude * 1000);
        std::snprintf(noise, sizeof noise, "%.17g", 10 * std::log10(keys.noiseDensity * 1000));
        std::snprintf(bandwidth, sizeof bandwidth, "%.17g", keys.bandwidth * 10);
        SCOPED_TRACE(std::string(amplitude) + " mV, " + noise + " dBm/Hz, " + bandwidth + " MHz");
        const CommandLine line =
            parsed({"--amplitude", amplitude, "--noise", noise, "--bandwidth", bandwidth});

        SeededRandomSource keysRandom(5), lineRandom(5);
        const SpectrumStatistics expected = computeStatistics(keys, keysRandom);
        const SpectrumStatistics got = computeStatistics(line.parameters, lineRandom);
        EXPECT_NEAR(got.signalPowerDbm, expected.signalPowerDbm, 1e-9);
        EXPECT_EQ(got.scaleTopDbm, expected.scaleTopDbm);
        EXPECT_NEAR(got.inBandFractionDb, expected.inBandFractionDb, 1e-9);
        EXPECT_NEAR(got.outOfBandFractionDb, expected.outOfBandFractionDb, 1e-9);
        EXPECT_NEAR(got.inBandPowerDbm, expected.inBandPowerDbm, 1e-9);
        EXPECT_NEAR(got.outOfBandPowerDbm, expected.outOfBandPowerDbm, 1e-9);
        EXPECT_EQ(got.halfBandSteps, expected.halfBandSteps);
        EXPECT_EQ(got.dipoleGainDbi, expected.dipoleGainDbi);
    }
}

}  // namespace
