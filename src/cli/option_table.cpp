#include "option_table.h"

#include "model_constants.h"
#include "model_parameters.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kMillivoltsPerVolt = 1000.0;
constexpr double kMhzPerBandwidthUnit = 10.0;

double wattsPerHzToDbmPerHz(double watts)
{
    return 10.0 * std::log10(watts) + 30.0;
}

}  // namespace

const std::vector<OptionSpec>& optionTable()
{
    static const std::vector<OptionSpec> options{
        {'\0', "amplitude", "MV", false, "signal amplitude, peak across 50 ohm",
         amplitudeRangeMillivolts},
        {'\0', "noise", "DBM_PER_HZ", false, "noise density", noiseDensityRangeDbmPerHz},
        {'\0', "bandwidth", "MHZ", false, "IF bandwidth", bandwidthRangeMhz},
        {'\0', "auto-scale", nullptr, false, "let the level axis follow the signal", nullptr},
        {'\0', "dynamic", nullptr, false, "draw 85 passes with fresh noise, a max-hold view",
         nullptr},
        {'\0', "seed", "N", false,
         "seed the noise generator with N, 0 to 4294967295: the same page and figures again",
         nullptr},
        {'\0', "export", "FILE", false,
         "write the page to FILE as the copy draws it, in the format its extension names; "
         "may be given more than once",
         nullptr},
        {'\0', "figures", "FORMAT", true,
         "print the panel's figures to standard output, as json (the default) or csv", nullptr},
        {'h', "help", nullptr, false, "print this help and exit", nullptr},
        {'V', "version", nullptr, false, "print the version and exit", nullptr},
    };
    return options;
}

OptionRange amplitudeRangeMillivolts()
{
    return {model::kAmplitudeMinVolts * kMillivoltsPerVolt,
            model::kAmplitudeMaxVolts * kMillivoltsPerVolt,
            ModelParameters().amplitude * kMillivoltsPerVolt, "mV"};
}

// The lowest density the keys reach is stored as 3.98e-21 W/Hz, -174.0004
// dBm/Hz; -174 itself lies inside.
OptionRange noiseDensityRangeDbmPerHz()
{
    return {wattsPerHzToDbmPerHz(model::kNoiseDensityMinWattsPerHz),
            wattsPerHzToDbmPerHz(model::kNoiseDensityMaxWattsPerHz),
            wattsPerHzToDbmPerHz(ModelParameters().noiseDensity), "dBm/Hz"};
}

OptionRange bandwidthRangeMhz()
{
    return {model::kBandwidthStep * kMhzPerBandwidthUnit,
            model::kBandwidthMax * kMhzPerBandwidthUnit,
            ModelParameters().bandwidth * kMhzPerBandwidthUnit, "MHz"};
}

std::string rangeText(const OptionRange& range)
{
    char text[80];
    std::snprintf(text, sizeof text, "%.4g to %.4g %s", range.lowest, range.highest, range.unit);
    return text;
}
