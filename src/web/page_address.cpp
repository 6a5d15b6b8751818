#include "page_address.h"

#include "option_table.h"
#include "settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const OptionSpec* findOption(const std::string& name)
{
    for (const OptionSpec& option : optionTable()) {
        if (name == option.longName)
            return &option;
    }
    return nullptr;
}

// The settings, and the seed that draws the page again.
bool setsThePage(const OptionSpec& option)
{
    return option.number != nullptr || option.flag != nullptr ||
           std::string(option.longName) == "seed";
}

// Whether the option sets the parameter from `text` to the very number it
// has.
bool readsBack(const NumberSetting& setting, const ModelParameters& parameters, const char* text)
{
    ModelParameters back = parameters;
    setting.setInUnit(back, std::strtod(text, nullptr));
    return back.*setting.field == parameters.*setting.field;
}

// The parameter's number in the fewest decimals that its option sets back
// to the very same number. Where the conversion from the option's unit
// rounds the nearest decimal of the value away, a neighbour of it in the
// unit may do; where none does, the nearest decimal stands.
std::string numberText(const NumberSetting& setting, const ModelParameters& parameters)
{
    constexpr int kMostDecimals = 24;  // the smallest amplitude, 0.0316 mV, to 17 figures
    // The keys can take the bandwidth a fraction of a step past its
    // option's range, which the address cannot give: its bound stands in.
    const double inUnit =
        std::clamp(setting.inUnit(parameters), setting.range.lowest, setting.range.highest);
    ModelParameters target = parameters;
    if (inUnit != setting.inUnit(parameters))
        setting.setInUnit(target, inUnit);

    char text[64] = "";
    double candidate = inUnit;
    for (int neighbour = 0; neighbour < 8; ++neighbour) {
        for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
            std::snprintf(text, sizeof text, "%.*f", decimals, candidate);
            if (readsBack(setting, target, text))
                return text;
        }
        // 1 ulp up, 1 down, 2 up, 2 down, ...
        const int distance = neighbour / 2 + 1;
        candidate = inUnit;
        for (int i = 0; i < distance; ++i)
            candidate = std::nextafter(candidate, neighbour % 2 == 0 ? HUGE_VAL : -HUGE_VAL);
    }
    std::snprintf(text, sizeof text, "%.17g", inUnit);
    return text;
}

}  // namespace

std::variant<CommandLine, UsageError> parseAddress(const std::vector<AddressPart>& parts)
{
    std::vector<std::string> arguments;
    for (const AddressPart& part : parts) {
        if (part.name.empty() && !part.value)
            continue;  // "?&" and the like
        // An option the page has no use for is refused here; any other
        // word, known or not, goes to the parser, which says what is wrong.
        const OptionSpec* option = findOption(part.name);
        if (option != nullptr && !setsThePage(*option))
            return UsageError{spelled(*option) + " has no place in a page's address"};
        const std::string argument = "--" + part.name;
        arguments.push_back(part.value ? argument + "=" + *part.value : argument);
    }
    return parseCommandLine(arguments);
}

std::string addressQuery(const ModelParameters& parameters, std::optional<unsigned> seed)
{
    const ModelParameters start;
    std::string query;
    const auto add = [&query](const std::string& part) {
        query += (query.empty() ? "" : "&") + part;
    };
    for (const NumberSetting& setting : numberSettings()) {
        if (parameters.*setting.field != start.*setting.field)
            add(std::string(setting.option) + "=" + numberText(setting, parameters));
    }
    for (const FlagSetting& flag : flagSettings()) {
        if (flag.isOn(parameters))
            add(flag.option);
    }
    if (seed)
        add("seed=" + std::to_string(*seed));
    return query;
}
