#include "report_settings.h"

#include "units.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSettingDigits = 12;

// Null where the value is no number, which JSON cannot hold.
std::string setting(double value)
{
    if (!std::isfinite(value))
        return "null";
    char text[32];
#if defined(__EMSCRIPTEN__)
    // Its C++ library lacks std::to_chars for floating point; the general
    // format is defined as printf's %g.
    std::snprintf(text, sizeof text, "%.*g", kSettingDigits, value);
    return text;
#else
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, kSettingDigits);
    return std::string(text, result.ptr);
#endif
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
