/*
 * Writes one run's settings, seed and panel figures as text, either a JSON object or a CSV header
 * with a single row. Both formats take their figures in the order of figures.all and format finite
 * values through number(), so a figure reads the same in each. Values that are not finite are
 * sorted out before that call.
 */
#include "figures_report.h"

#include "report_settings.h"
#include "settings.h"

#include <charconv>
#include <cmath>

namespace {

// A figure's value: the shortest text that reads back as exactly its value,
// or a setting as a user gives it.
std::string number(const Figure& figure)
{
    if (figure.setting)
        return settingNumberText(figure.value);
    // to_chars adds no terminating null, so the string is built up to result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, figure.value);
    return std::string(text, result.ptr);
}

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvField(const std::string& text)
{
    // Quoted only when needed: a"b,c becomes "a""b,c", while plain text goes out as it is.
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string seedText(std::optional<unsigned> seed)
{
    // A seed of 0 gives "0"; only a missing seed leaves the field empty.
    return seed ? std::to_string(*seed) : std::string();
}

}  // namespace

std::string figuresAsJson(const ModelParameters& parameters, std::optional<unsigned> seed,
                          const PanelFigures& figures)
{
    std::string json = "{\n  \"settings\": " + settingsAsJson(parameters, seed) + ",\n";
    json += "  \"figures\": [\n";
    for (std::size_t i = 0; i < figures.all.size(); ++i) {
        const Figure& f = figures.all[i];
        // JSON has no notation for NaN or infinity, hence null.
        json += "    {\"name\": " + jsonString(f.name) + ", \"unit\": " + jsonString(f.unit) +
                ", \"value\": " + (std::isfinite(f.value) ? number(f) : "null") + "}";
        json += i + 1 < figures.all.size() ? ",\n" : "\n";
    }
    return json + "  ]\n}\n";
}

std::string figuresAsCsv(const ModelParameters& parameters, std::optional<unsigned> seed,
                         const PanelFigures& figures)
{
    std::string header;
    std::string row;
    // Header and row grow in the same step, which keeps each value under its name.
    for (const FlagSetting& setting : flagSettings()) {
        header += std::string(setting.name) + ",";
        row += setting.isOn(parameters) ? "1," : "0,";
    }
    // No comma here: each flag ends with one and each figure below begins with one.
    header += "seed";
    row += seedText(seed);
    for (const Figure& f : figures.all) {
        header += "," + csvField(std::string(f.name) +
                                 (*f.unit != '\0' ? std::string(" [") + f.unit + "]" : ""));
        // The comma is written even for an empty value, so later columns do not shift.
        row += "," + (std::isfinite(f.value) ? number(f) : std::string());
    }
    return header + "\n" + row + "\n";
}
