// The command line: what each option sets, what is refused and how it is
// said, and that values come through as given.

#include "command_line.h"
#include "model_constants.h"
#include "option_table.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Takes the vector by value so that a braced list of literals can be written at each call. Returns
// both outcomes untouched, which lets the refusal test look at the error; parsed() below is for
// lines that must be accepted.
std::variant<CommandLine, UsageError> parse(std::vector<std::string> arguments)
{
    return parseCommandLine(arguments);
}

// Unwraps a command line that is expected to be accepted. On a refusal it records a failure with
// the message and returns a default CommandLine, so the test runs on to its other checks; going
// straight to std::get would throw std::bad_variant_access and hide the reason. An ASSERT macro
// cannot stand here, since it returns without a value.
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
    // The expected start is read from a default ModelParameters rather than written out, so these
    // three checks follow a changed start. passCount and autoScale are held to the literals 1 and
    // 0 and do not.
    const ModelParameters start;
    EXPECT_EQ(line.parameters.amplitude, start.amplitude);
    EXPECT_EQ(line.parameters.noiseDensity, start.noiseDensity);
    EXPECT_EQ(line.parameters.bandwidth, start.bandwidth);
    EXPECT_EQ(line.parameters.passCount, 1);
    EXPECT_EQ(line.parameters.autoScale, 0);
}

TEST(CommandLine, SetsEveryParameterInThePanelsUnits)
{
    // Mixes both spellings of a value, the next argument and the part after "=". The word after
    // --noise or --amplitude is its value even with a leading hyphen. The seed is the highest one
    // accepted, and --export may be repeated, its names kept in the order given.
    const CommandLine line = parsed({"--amplitude", "3.16", "--noise=-150", "--bandwidth", "5",
                                     "--auto-scale", "--dynamic", "--seed", "4294967295",
                                     "--export", "a.svg", "--export=b.pdf", "--figures=csv"});
    // The options speak mV, dBm/Hz and MHz, the model stores other units: 3.16 mV is 0.00316 V.
    EXPECT_DOUBLE_EQ(line.parameters.amplitude, 0.00316);
    // The model holds W/Hz, so the check goes back to dBm/Hz: -150 is 1e-18 W/Hz, and 10 * -18 +
    // 30 gives -150 again.
    EXPECT_DOUBLE_EQ(10 * std::log10(line.parameters.noiseDensity) + 30, -150.0);
    // Bandwidth is stored in units of 10 MHz, hence 5 MHz as 0.5.
    EXPECT_DOUBLE_EQ(line.parameters.bandwidth, 0.5);
    EXPECT_EQ(line.parameters.autoScale, 1);
    EXPECT_EQ(line.parameters.passCount, model::kPassCountDynamic);
    EXPECT_EQ(line.seed, 4294967295u);
    EXPECT_EQ(line.exports, (std::vector<std::string>{"a.svg", "b.pdf"}));
    EXPECT_EQ(line.figures.format, Report::Format::csv);
    EXPECT_TRUE(line.withoutWindow());

    // The name "-" sends the picture to standard output. It has no extension to tell the format,
    // so --format must come with it, and another --export may still write a file beside it.
    const CommandLine toStandardOutput =
        parsed({"--export", "-", "--format=pdf", "--export", "page.svg"});
    EXPECT_TRUE(toStandardOutput.pictureToStandardOutput());
    EXPECT_EQ(toStandardOutput.pictureFormat, "pdf");
    EXPECT_FALSE(parsed({"--export", "page.svg"}).pictureToStandardOutput());

    // A report's value is a format, then optionally ":" and a file, where "-" is again standard
    // output. Without a file the report is printed, and without a format --figures is JSON.
    const CommandLine reports = parsed({"--figures=csv:figures.csv", "--trace=json:-"});
    EXPECT_EQ(reports.figures.format, Report::Format::csv);
    EXPECT_EQ(reports.figures.file, "figures.csv");
    EXPECT_EQ(reports.trace.format, Report::Format::json);
    EXPECT_TRUE(reports.trace.toStandardOutput());
    EXPECT_TRUE(reports.withoutWindow());
    // Parsed one at a time, because --trace and --figures without files would both claim standard
    // output and be refused together.
    EXPECT_TRUE(parsed({"--trace"}).trace.toStandardOutput());
    EXPECT_EQ(parsed({"--figures"}).figures.format, Report::Format::json);
    EXPECT_EQ(parsed({"--figures=json"}).figures.format, Report::Format::json);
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
        const int doers = (option.number != nullptr ? 1 : 0) + (option.flag != nullptr ? 1 : 0) +
                          (option.take != nullptr ? 1 : 0);
        EXPECT_EQ(doers, 1);
        // Ties the value's name to the kind of row: a named value with no take function must be a
        // number. A take row is free to have a name or none, so only the other two kinds are
        // pinned down here.
        EXPECT_EQ(option.number != nullptr,
                  option.argumentName != nullptr && option.take == nullptr);
        if (option.flag != nullptr) {
            EXPECT_EQ(option.argumentName, nullptr);
        }
    }
}

TEST(CommandLine, TakesTheBoundsThemselvesAndEveryValueBetween)
{
    // The ranges are in the options' own units, so their bounds can be printed and passed back as
    // arguments below; the model:: constants are in the model's units.
    const SettingRange& amplitude = findNumberSetting("amplitude")->range;
    const SettingRange& noise = findNumberSetting("noise")->range;
    const SettingRange& bandwidth = findNumberSetting("bandwidth")->range;
    // As --help prints them, to four figures.
    EXPECT_DOUBLE_EQ(parsed({"--amplitude", "0.0316"}).parameters.amplitude,
                     model::kAmplitudeMinVolts);
    EXPECT_EQ(parsed({"--amplitude", "316"}).parameters.amplitude, model::kAmplitudeMaxVolts);
    // A power of ten from the C library: exact on glibc, some hundred last
    // bits off with the Windows runtime's pow. The lowest level is its own
    // density, not the stored bound of the keys' steps, 3.98e-21.
    EXPECT_NEAR(parsed({"--noise", "-174"}).parameters.noiseDensity, 3.981071705534972e-21,
                1e-12 * 3.981071705534972e-21);
    // The conversion is 10^((level - 30) / 10) W/Hz, so -100 dBm/Hz is 10^-13. The tolerance is
    // relative, 1e-12 of the value, since an absolute one of ordinary size would swallow densities
    // this small.
    EXPECT_NEAR(parsed({"--noise", "-100"}).parameters.noiseDensity,
                model::kNoiseDensityMaxWattsPerHz, 1e-12 * model::kNoiseDensityMaxWattsPerHz);
    EXPECT_EQ(parsed({"--bandwidth", "120"}).parameters.bandwidth, model::kBandwidthMax);
    // Exactly.
    const std::pair<const char*, SettingRange> options[] = {
        {"--amplitude", amplitude}, {"--noise", noise}, {"--bandwidth", bandwidth}};
    char text[64];
    for (const auto& [option, range] : options) {
        for (double bound : {range.lowest, range.highest}) {
            // Seventeen significant digits bring a double back unchanged, so the bound itself is
            // tried. The four figures of the help would not do: 0.5556 is not the lowest bandwidth
            // but a number just above it.
            std::snprintf(text, sizeof text, "%.17g", bound);
            SCOPED_TRACE(std::string(option) + " " + text);
            EXPECT_TRUE(std::holds_alternative<CommandLine>(parse({option, text})));
        }
    }
    EXPECT_DOUBLE_EQ(parsed({"--amplitude", "123.456"}).parameters.amplitude, 0.123456);
}

TEST(CommandLine, RefusesWithOneLineThatSaysWhatIsWrong)
{
    // Rows run from unknown names through bad numbers, ranges and seeds to clashes over standard
    // output. A number must fill its whole argument, so "3,16" is not read as 3, and an
    // overflowing "1e999" counts as no number. A repeated --figures replaces the earlier one:
    // "csv:a.csv" then "csv" prints after all and clashes with --trace.
    const struct {
        std::vector<std::string> arguments;
        // A part of the message, not all of it, so a row can give just the words that matter to
        // it.
        const char* says;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"page.svg"}, "unexpected argument 'page.svg'"},
        {{"page\n.svg"}, "unexpected argument 'page\\x0a.svg'"},
        {{"--amplitude", "3\n"}, "--amplitude takes a number, not '3\\x0a'"},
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
        {{"--format="}, "--format takes a picture format"},
        {{"--trace=xml"}, "--trace is json or csv, not 'xml'"},
        {{"--trace=csv:"}, "--trace takes a file name after ':'"},
        {{"--figures=csv:a.csv", "--trace", "--figures=csv"},
         "only one of --export -, --figures, --trace can print"},
        {{"--export", "-"}, "--export - needs --format to say the picture's format"},
        {{"--format", "png"}, "--format is for --export alone"},
        {{"--export", "-", "--format", "png", "--figures"},
         "only one of --export -, --figures, --trace can print to standard output; give the others "
         "a file"},
        {{"--export", "-", "--export", "-", "--format", "png"}, "only one of"},
    };
    for (const auto& c : cases) {
        const std::variant<CommandLine, UsageError> result = parse(c.arguments);
        const auto* error = std::get_if<UsageError>(&result);
        // Fatal, because the next check reads through the pointer. The first argument names the
        // case that was accepted.
        ASSERT_NE(error, nullptr) << c.arguments[0] << " was taken";
        EXPECT_NE(error->message.find(c.says), std::string::npos)
            << "'" << error->message << "' does not say '" << c.says << "'";
        // Holds for arguments that contain a line feed too: the message quotes it as the four
        // characters \x0a. A line feed at the message's end would also fail.
        EXPECT_EQ(error->message.find('\n'), std::string::npos);
    }
}

// A value is taken as given, not as the nearest value the keys reach: the
// keys' steps round, and nine steps down from 10 MHz are a band one whole
// degree narrower than 5 MHz.
TEST(CommandLine, TakesValuesAsGiven)
{
    // Starts at 10 MHz, a stored bandwidth of 1.0, and goes down by the same method the keys use.
    ModelParameters keys;
    for (int i = 0; i < 9; ++i)
        keys.decreaseBandwidth();
    const double given = parsed({"--bandwidth", "5"}).parameters.bandwidth;
    EXPECT_EQ(given, 0.5);
    EXPECT_NE(given, keys.bandwidth);
    SpectrumStatistics atFiveMhz, atNineStepsDown;
    // Both sets of parameters have the default amplitude and noise and go through the same
    // computation, so 45 against 44 comes from the bandwidth alone.
    computeDisplayRange(parsed({"--bandwidth", "5"}).parameters, atFiveMhz);
    computeDisplayRange(keys, atNineStepsDown);
    EXPECT_EQ(atFiveMhz.halfBandSteps, 45);
    EXPECT_EQ(atNineStepsDown.halfBandSteps, 44);

    // -157 dBm/Hz is not the start, 2e-19 W/Hz (-156.9897 dBm/Hz).
    EXPECT_NE(parsed({"--noise", "-157"}).parameters.noiseDensity, ModelParameters().noiseDensity);
    // 10^((-157 - 30) / 10) is 10^-18.7, about 1.9953e-19. The tolerance of 1e-31 is far smaller
    // than the distance to the start at 2e-19, which therefore cannot pass for it.
    EXPECT_NEAR(parsed({"--noise", "-157"}).parameters.noiseDensity, 1.9952623149688e-19, 1e-31);
    // Compared bit for bit with a division by 1000; multiplying by 0.001 may round to a
    // neighbouring double.
    EXPECT_EQ(parsed({"--amplitude", "3.16"}).parameters.amplitude, 3.16 / 1000);
    // The noise density in W/Hz is the level given in dBm/Hz, the lower
    // bound among them: the start, 2e-19 W/Hz, is none of these.
    for (const double dbmPerHz : {-174.0, -173.5, -157.0, -150.0, -120.25, -100.0}) {
        // std::to_string writes six decimals, such as "-120.250000", which is exact for every
        // level in the list.
        const std::string text = std::to_string(dbmPerHz);
        const double density = parsed({"--noise", text}).parameters.noiseDensity;
        EXPECT_NEAR(10 * std::log10(density) + 30, dbmPerHz, 1e-9) << text;
    }
    // A value a hair beyond a bound, within the slack, stays as it is.
    EXPECT_EQ(parsed({"--bandwidth", "0.5555555555555525"}).parameters.bandwidth,
              0.5555555555555525 / 10);
}

}  // namespace
