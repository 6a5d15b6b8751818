#include "report_settings.h"

#include "units.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kSettingDigits = 12;

// Null where the value is no number, which JSON cannot hold.
std::string setting(double value)
{
    if (!std::isfinite(value))
        return "null";
    // printf's %g, which std::to_chars's general format is defined as: also
    // where a C++ library lacks the latter for floating point (emscripten's).
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", kSettingDigits, value);
    return text;
}

}  // namespace

std::string settingsAsJson(const ModelParameters& parameters, std::optional<unsigned> seed)
{
    return "{\"A [mV]\": " + setting(units::voltsToMillivolts(parameters.amplitude)) +
           ", \"No [dBm/Hz]\": " + setting(units::wattsPerHzToDbmPerHz(parameters.noiseDensity)) +
           ", \"B [MHz]\": " + setting(units::bandwidthToMhz(parameters.bandwidth)) +
           ", \"auto scale\": " + (parameters.autoScale != 0 ? "true" : "false") +
           ", \"dynamic\": " + (parameters.dynamic() ? "true" : "false") +
           ", \"seed\": " + (seed ? std::to_string(*seed) : std::string("null")) + "}";
}
