#include "page_address.h"

#include "option_table.h"
#include "units.h"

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

bool setsThePage(const OptionSpec& option)
{
    const std::string name = option.longName;
    return option.setParameter != nullptr || name == "auto-scale" || name == "dynamic" ||
           name == "seed";
}

// A parameter's number in its option's unit.
struct ParameterOption {
    const char* name;
    double (*inUnit)(const ModelParameters& parameters);
    double ModelParameters::*field;
};

const ParameterOption kParameterOptions[] = {
    {"amplitude", [](const ModelParameters& p) { return units::voltsToMillivolts(p.amplitude); },
     &ModelParameters::amplitude},
    {"noise", [](const ModelParameters& p) { return units::wattsPerHzToDbmPerHz(p.noiseDensity); },
     &ModelParameters::noiseDensity},
    {"bandwidth", [](const ModelParameters& p) { return units::bandwidthToMhz(p.bandwidth); },
     &ModelParameters::bandwidth},
};

// The parameter's number in the fewest figures that its option sets back
// to the very same number (17 give the nearest where none gives it).
std::string numberText(const ParameterOption& parameter, const ModelParameters& parameters)
{
    const OptionSpec& option = *findOption(parameter.name);
    char text[40] = "";
    for (int figures = 1; figures <= 17; ++figures) {
        std::snprintf(text, sizeof text, "%.*g", figures, parameter.inUnit(parameters));
        ModelParameters back = parameters;
        option.setParameter(back, std::strtod(text, nullptr));
        if (back.*parameter.field == parameters.*parameter.field)
            break;
    }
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
    for (const ParameterOption& parameter : kParameterOptions) {
        if (parameters.*parameter.field != start.*parameter.field)
            add(std::string(parameter.name) + "=" + numberText(parameter, parameters));
    }
    if (parameters.dynamic())
        add("dynamic");
    if (parameters.autoScale != 0)
        add("auto-scale");
    if (seed)
        add("seed=" + std::to_string(*seed));
    return query;
}
