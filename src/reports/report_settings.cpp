/*
 * Writes the settings tables and the seed as one single-line JSON object, numbers first, then
 * flags, then the seed.
 */
#include "report_settings.h"

#include "settings.h"

#include <cmath>

namespace {

// Null where the value is no number, which JSON cannot hold.
std::string jsonNumber(double value)
{
    return std::isfinite(value) ? settingNumberText(value) : "null";
}

}  // namespace

std::string settingsAsJson(const ModelParameters& parameters, std::optional<unsigned> seed)
{
    std::string json = "{";
    // The size test leaves out the comma only while `json` is still "{"; flags and seed write
    // theirs unconditionally, so they rely on a number standing before them.
    for (const NumberSetting& setting : numberSettings())
        json += std::string(json.size() > 1 ? ", " : "") + '"' + setting.symbol + " [" +
                setting.unit + "]\": " + jsonNumber(setting.inUnit(parameters));
    for (const FlagSetting& setting : flagSettings())
        json += std::string(", \"") + setting.name +
                "\": " + (setting.isOn(parameters) ? "true" : "false");
    return json + ", \"seed\": " + (seed ? std::to_string(*seed) : std::string("null")) + "}";
}
