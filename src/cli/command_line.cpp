#include "command_line.h"

#include "model_constants.h"
#include "option_table.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr double kMillivoltsPerVolt = 1000.0;
constexpr double kMhzPerBandwidthUnit = 10.0;

// The relative slack granted at a range's ends, so that a bound typed as
// --help prints it, or as the program prints it elsewhere, is taken.
constexpr double kBoundSlack = 1e-9;

const OptionSpec* findLong(std::string_view name)
{
    for (const OptionSpec& option : optionTable()) {
        if (name == option.longName)
            return &option;
    }
    return nullptr;
}

const OptionSpec* findShort(char name)
{
    for (const OptionSpec& option : optionTable()) {
        if (option.shortName != '\0' && name == option.shortName)
            return &option;
    }
    return nullptr;
}

std::string spelled(const OptionSpec& option)
{
    return std::string("--") + option.longName;
}

// The keys reach a value by steps, which round at every step: of the
// values the keys reach going straight from the start, the one nearest
// `value`, where it is that one to nine figures. So a value the model
// prints to its last figure starts the very page the keys reached; any
// other value is taken as it is, within the bounds the keys stop at.
double keyValueNear(double value, double ModelParameters::*field,
                    void (ModelParameters::*increase)(), void (ModelParameters::*decrease)())
{
    constexpr double kSameToNineFigures = 1e-9;
    double lowest = HUGE_VAL;
    double highest = -HUGE_VAL;
    double nearest = value;
    double nearestDistance = HUGE_VAL;
    for (auto step : {increase, decrease}) {
        ModelParameters keys;
        for (;;) {
            const double reached = keys.*field;
            const double distance = std::abs(reached - value);
            if (distance <= kSameToNineFigures * std::abs(reached) && distance < nearestDistance) {
                nearest = reached;
                nearestDistance = distance;
            }
            lowest = std::min(lowest, reached);
            highest = std::max(highest, reached);
            (keys.*step)();
            if (keys.*field == reached)
                break;  // at the bound
        }
    }
    return nearestDistance < HUGE_VAL ? nearest : std::min(std::max(value, lowest), highest);
}

// A finite number in plain decimal notation, all of `text`.
std::optional<double> decimalNumber(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("+-.0123456789eE") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The number, where it lies within the option's range to the rounding of a
// bound.
std::variant<double, UsageError> numberInRange(const OptionSpec& option, const std::string& text)
{
    const std::optional<double> number = decimalNumber(text);
    if (!number)
        return UsageError{spelled(option) + " takes a number, not '" + text + "'"};
    const OptionRange range = option.range();
    const double slack = kBoundSlack * std::max(std::abs(range.lowest), std::abs(range.highest));
    if (*number < range.lowest - slack || *number > range.highest + slack)
        return UsageError{spelled(option) + " " + text + " is out of range: " + rangeText(range)};
    return *number;
}

std::variant<unsigned, UsageError> seedNumber(const OptionSpec& option, const std::string& text)
{
    const UsageError error{spelled(option) + " takes a whole number from 0 to 4294967295, not '" +
                           text + "'"};
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return error;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value > 4294967295ULL)
        return error;
    return static_cast<unsigned>(value);
}

// Applies one option with its value (empty for none) to the command line.
std::optional<UsageError> apply(const OptionSpec& option, const std::string& value,
                                CommandLine& line)
{
    const std::string_view name = option.longName;
    ModelParameters& p = line.parameters;
    if (option.range != nullptr) {
        std::variant<double, UsageError> number = numberInRange(option, value);
        if (auto* error = std::get_if<UsageError>(&number))
            return *error;
        const double v = std::get<double>(number);
        if (name == "amplitude")
            p.amplitude = keyValueNear(v / kMillivoltsPerVolt, &ModelParameters::amplitude,
                                       &ModelParameters::increaseAmplitude,
                                       &ModelParameters::decreaseAmplitude);
        else if (name == "noise")
            p.noiseDensity = keyValueNear(
                std::max(std::pow(10.0, (v - 30.0) / 10.0), model::kNoiseDensityMinWattsPerHz),
                &ModelParameters::noiseDensity, &ModelParameters::increaseNoise,
                &ModelParameters::decreaseNoise);
        else
            p.bandwidth = keyValueNear(v / kMhzPerBandwidthUnit, &ModelParameters::bandwidth,
                                       &ModelParameters::increaseBandwidth,
                                       &ModelParameters::decreaseBandwidth);
    } else if (name == "auto-scale") {
        p.autoScale = 1;
    } else if (name == "dynamic") {
        p.passCount = model::kPassCountDynamic;
    } else if (name == "seed") {
        std::variant<unsigned, UsageError> seed = seedNumber(option, value);
        if (auto* error = std::get_if<UsageError>(&seed))
            return *error;
        line.seed = std::get<unsigned>(seed);
    } else if (name == "export") {
        if (value.empty())
            return UsageError{"--export takes a file name"};
        line.exports.push_back(value);
    } else if (name == "figures") {
        if (value.empty() || value == "json")
            line.figures = CommandLine::Figures::json;
        else if (value == "csv")
            line.figures = CommandLine::Figures::csv;
        else
            return UsageError{"--figures is json or csv, not '" + value + "'"};
    } else if (name == "help") {
        line.help = true;
    } else if (name == "version") {
        line.version = true;
    }
    return std::nullopt;
}

}  // namespace

std::variant<CommandLine, UsageError> parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const OptionSpec* option = nullptr;
        std::optional<std::string> attached;  // the value after "="
        if (argument.rfind("--", 0) == 0 && argument.size() > 2) {
            const std::size_t equals = argument.find('=');
            option = findLong(std::string_view(argument).substr(2, equals - 2));
            if (equals != std::string::npos)
                attached = argument.substr(equals + 1);
        } else if (argument.size() == 2 && argument[0] == '-') {
            option = findShort(argument[1]);
        } else {
            return UsageError{"unexpected argument '" + argument + "'"};
        }
        if (option == nullptr)
            return UsageError{"unknown option '" + argument + "'"};

        std::string value;
        if (option->argumentName == nullptr) {
            if (attached)
                return UsageError{spelled(*option) + " takes no value"};
        } else if (attached) {
            value = *attached;
        } else if (!option->argumentOptional) {
            if (i + 1 == arguments.size())
                return UsageError{spelled(*option) + " needs a value: " + option->argumentName};
            value = arguments[++i];
        }
        if (std::optional<UsageError> error = apply(*option, value, line))
            return *error;
    }
    return line;
}
