/*
 * Holds the tables that tie each user setting to its texts, its unit conversion and its model
 * field, and writes the settings out as text. Number settings carry a getter and a setter that
 * convert between the user's unit and the model's; flags carry a test and a switch-on. The lookup
 * and both description functions walk these tables, so a changed entry reaches them without
 * further edits.
 */
#include "settings.h"

#include "model_constants.h"
#include "units.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

using namespace units;

namespace {

// Twelve digits hide binary rounding: 4.999999999999998 prints as 5.
constexpr int kSettingDigits = 12;

// The lambdas capture nothing, which is what lets them convert to the struct's plain function
// pointers. The start value is read from a default ModelParameters, so 0.001 V there becomes 1 mV
// here and the two cannot drift apart.
NumberSetting amplitudeSetting()
{
    return {
        "amplitude",
        "A",
        "mV",
        "signal amplitude, peak across 50 ohm",
        "amplitude",
        "%.3g",
        [](const ModelParameters& p) { return voltsToMillivolts(p.amplitude); },
        [](ModelParameters& p, double millivolts) { p.amplitude = millivoltsToVolts(millivolts); },
        &ModelParameters::amplitude,
        {voltsToMillivolts(model::kAmplitudeMinVolts), voltsToMillivolts(model::kAmplitudeMaxVolts),
         voltsToMillivolts(ModelParameters().amplitude)}};
}

// The lowest density the keys reach is stored as 3.98e-21 W/Hz, -174.0004
// dBm/Hz; -174 itself lies inside.
NumberSetting noiseSetting()
{
    return {"noise",
            "No",
            "dBm/Hz",
            "noise density",
            "noise",
            "%.1f",
            [](const ModelParameters& p) { return wattsPerHzToDbmPerHz(p.noiseDensity); },
            [](ModelParameters& p, double dbmPerHz) {
                // The model keeps a linear density, so the level is converted on the way in; -170
                // dBm/Hz is stored as 1e-20 W/Hz.
                p.noiseDensity = dbmPerHzToWattsPerHz(dbmPerHz);
            },
            &ModelParameters::noiseDensity,
            {wattsPerHzToDbmPerHz(model::kNoiseDensityMinWattsPerHz),
             wattsPerHzToDbmPerHz(model::kNoiseDensityMaxWattsPerHz),
             wattsPerHzToDbmPerHz(ModelParameters().noiseDensity)}};
}

// Taken as given, not as the nearest value the keys reach, which can lie a
// step's rounding away.
NumberSetting bandwidthSetting()
{
    // The model counts bandwidth in units of 10 MHz, so the range runs from about 0.556 to 120 MHz
    // and starts at 10.
    return {"bandwidth",
            "B",
            "MHz",
            "IF bandwidth",
            "IF bandwidth",
            "%.3g",
            [](const ModelParameters& p) { return bandwidthToMhz(p.bandwidth); },
            [](ModelParameters& p, double megahertz) { p.bandwidth = mhzToBandwidth(megahertz); },
            &ModelParameters::bandwidth,
            {bandwidthToMhz(model::kBandwidthStep), bandwidthToMhz(model::kBandwidthMax),
             bandwidthToMhz(ModelParameters().bandwidth)}};
}

const char* onOff(bool on)
{
    return on ? "on" : "off";
}

}  // namespace

const std::array<NumberSetting, 3>& numberSettings()
{
    // Built on the first call and kept for the rest of the run, so references and pointers into
    // the table stay valid.
    static const std::array<NumberSetting, 3> settings{amplitudeSetting(), noiseSetting(),
                                                       bandwidthSetting()};
    return settings;
}

const std::array<FlagSetting, 2>& flagSettings()
{
    // An entry can only switch its flag on; switching off is left to the model's toggles.
    static const std::array<FlagSetting, 2> settings{{
        {"auto-scale", "auto scale", "let the level axis follow the signal",
         [](const ModelParameters& p) { return p.autoScale != 0; },
         [](ModelParameters& p) { p.autoScale = 1; }},
        {"dynamic", "dynamic",
         "draw 85 passes with fresh noise: the last one's trace, the markers at the highest levels "
         "of all",
         [](const ModelParameters& p) { return p.dynamic(); },
         [](ModelParameters& p) { p.passCount = model::kPassCountDynamic; }},
    }};
    return settings;
}

const NumberSetting* findNumberSetting(const std::string& option)
{
    // Compares the text, not the pointers, and needs an exact match, case included.
    for (const NumberSetting& setting : numberSettings()) {
        if (option == setting.option)
            return &setting;
    }
    return nullptr;
}

std::string settingNumberText(double value)
{
    // The longest finite result, such as -1.23456789012e-308, takes 19 characters, so 32 leave
    // room for a terminator too.
    char text[32];
#if defined(__EMSCRIPTEN__)
    // Its C++ library lacks std::to_chars for floating point; the general
    // format is defined as printf's %g, which no locale reaches there.
    std::snprintf(text, sizeof text, "%.*g", kSettingDigits, value);
    return text;
#else
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, kSettingDigits);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(text, result.ptr);
#endif
}

std::string settingsDescription(const ModelParameters& parameters, std::optional<unsigned> seed)
{
    std::string description;
    for (const NumberSetting& setting : numberSettings()) {
        // The empty test puts a comma before every entry but the first. Wrapping the separator in
        // std::string makes each + join strings rather than add pointers.
        description += std::string(description.empty() ? "" : ", ") + setting.symbol + " = " +
                       settingNumberText(setting.inUnit(parameters)) + ' ' + setting.unit;
    }
    for (const FlagSetting& setting : flagSettings())
        description += std::string(", ") + setting.name + ' ' + onOff(setting.isOn(parameters));
    // Tests whether a seed is present, not its value, so seed 0 is written as well.
    if (seed)
        description += ", seed " + std::to_string(*seed);
    return description;
}

std::string spokenSettings(const ModelParameters& parameters)
{
    std::string sentence;
    for (const NumberSetting& setting : numberSettings()) {
        char number[48];
        // The format comes from the table and must hold exactly one conversion for a double.
        std::snprintf(number, sizeof number, setting.spokenFormat, setting.inUnit(parameters));
        sentence += std::string(sentence.empty() ? "" : ", ") + setting.spokenName + ' ' + number +
                    ' ' + setting.unit;
    }
    // toupper is defined only for unsigned char values and EOF, hence the inner cast.
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence;
}
