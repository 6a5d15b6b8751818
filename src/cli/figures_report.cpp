/*
 * Turns model parameters and spectrum statistics into one flat list of labelled figures, then
 * prints such a list as a JSON object or as a CSV header and row. panelFigures does the unit
 * scaling once, and both printers take its list as it stands and format values through number(),
 * so a finite figure has the same digits in either format. Auto scale, dynamic and seed are no
 * figures: each printer writes them first, from its own arguments. Nothing is kept between calls.
 */
#include "figures_report.h"

#include "model_constants.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kMillivoltsPerVolt = 1000.0;
constexpr double kMilliwattsPerWatt = 1000.0;
// The model counts bandwidth in units of 10 MHz: 0.5 there is 5 MHz here.
constexpr double kMhzPerBandwidthUnit = 10.0;
constexpr double kPercent = 100.0;

constexpr int kSettingDigits = 12;

// A figure's value: the shortest text that reads back as exactly its value,
// or a setting to the digits a user gives.
std::string number(const Figure& figure)
{
    // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so
    // 32 are enough. to_chars writes no terminating zero, hence the string is built from the end
    // pointer.
    char text[32];
    const auto result = figure.setting ? std::to_chars(text, text + sizeof text, figure.value,
                                                       std::chars_format::general, kSettingDigits)
                                       : std::to_chars(text, text + sizeof text, figure.value);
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
    // A field without comma, quote or line feed goes out bare. Otherwise it is wrapped in quotes
    // and each quote inside is doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string seedText(std::optional<unsigned> seed)
{
    // No seed gives an empty CSV cell; the JSON printer writes null instead and doesn't ask here.
    return seed ? std::to_string(*seed) : std::string();
}

}  // namespace

std::vector<Figure> panelFigures(const ModelParameters& p, const SpectrumStatistics& s)
{
    // A name may appear twice with different units, so only name and unit together identify a
    // figure. The noise density goes from W/Hz to mW/Hz before the logarithm: 1e-18 W/Hz is 1e-15
    // mW/Hz, or -150 dBm/Hz.
    return {
        {"A", "mV", p.amplitude * kMillivoltsPerVolt, true},
        {"No", "dBm/Hz", 10.0 * std::log10(p.noiseDensity * kMilliwattsPerWatt), true},
        {"Ref", "dBm", s.scaleTopDbm},
        {"B", "MHz", p.bandwidth * kMhzPerBandwidthUnit, true},
        {"P(+-B/2)/Ptot", "dB", s.inBandFractionDb},
        {"P(+-B/2)/Ptot", "%", s.inBandFraction * kPercent},
        {"Post/Ptot", "dB", s.outOfBandFractionDb},
        {"Post/Ptot", "%", s.outOfBandFraction * kPercent},
        {"Ne(B)", "dBm", s.noiseInBandDbm},
        {"Pe", "dBm", s.signalPowerDbm},
        {"Pe(B)", "dBm", s.inBandPowerDbm},
        {"Post", "dBm", s.outOfBandPowerDbm},
        {"S/N", "dB", s.snrDb},
        {"G dipola", "dBi", s.dipoleGainDbi},
        {"G dipola", "", s.dipoleGain},
        {"Neff", "dBm", s.noiseEffDbm},
        {"Nmax", "dBm", s.noiseMaxDbm},
        {"eff/max", "dB", s.effToMaxDb},
        {"<Nlin>", "dBm", s.noiseMeanLinDbm},
        {"lin/eff", "dB", s.linToEffDb},
        {"<Nlog>", "dBm", s.noiseMeanLogDbm},
        {"log/eff", "dB", s.logToEffDb},
    };
}

std::string figuresAsJson(const ModelParameters& parameters, std::optional<unsigned> seed,
                          const std::vector<Figure>& figures)
{
    std::string json = "{\n  \"settings\": {\"auto scale\": ";
    json += parameters.autoScale != 0 ? "true" : "false";
    json += ", \"dynamic\": ";
    json += parameters.passCount == model::kPassCountDynamic ? "true" : "false";
    json += ", \"seed\": " + (seed ? seedText(seed) : std::string("null")) + "},\n";
    json += "  \"figures\": [\n";
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        // JSON has no infinity or NaN, so such a value becomes null and the figure keeps its place
        // in the array.
        json += "    {\"name\": " + jsonString(f.name) + ", \"unit\": " + jsonString(f.unit) +
                ", \"value\": " + (std::isfinite(f.value) ? number(f) : "null") + "}";
        json += i + 1 < figures.size() ? ",\n" : "\n";
    }
    return json + "  ]\n}\n";
}

std::string figuresAsCsv(const ModelParameters& parameters, std::optional<unsigned> seed,
                         const std::vector<Figure>& figures)
{
    std::string header = "auto scale,dynamic,seed";
    std::string row = std::to_string(parameters.autoScale != 0 ? 1 : 0) + "," +
                      std::to_string(parameters.passCount == model::kPassCountDynamic ? 1 : 0) +
                      "," + seedText(seed);
    for (const Figure& f : figures) {
        // The unit joins the name in the column title, as in "No [dBm/Hz]". A figure without a
        // unit keeps its bare name, which tells "G dipola" from "G dipola [dBi]".
        header += "," + csvField(std::string(f.name) +
                                 (*f.unit != '\0' ? std::string(" [") + f.unit + "]" : ""));
        // The comma is written even when the value is not finite, so that the cell stays empty and
        // later values remain under their titles.
        row += "," + (std::isfinite(f.value) ? number(f) : std::string());
    }
    return header + "\n" + row + "\n";
}
