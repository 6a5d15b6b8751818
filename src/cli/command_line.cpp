#include "command_line.h"

#include "option_table.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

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
        return UsageError{spelled(option) + " takes a number, not '" + shown(text) + "'"};
    const SettingRange& range = option.number->range;
    const double slack = kBoundSlack * std::max(std::abs(range.lowest), std::abs(range.highest));
    if (*number < range.lowest - slack || *number > range.highest + slack)
        return UsageError{spelled(option) + " " + text +
                          " is out of range: " + rangeText(*option.number)};
    return *number;
}

// Applies one option with its value (empty for none) to the command line.
std::optional<UsageError> apply(const OptionSpec& option, const std::string& value,
                                CommandLine& line)
{
    if (option.number != nullptr) {
        std::variant<double, UsageError> number = numberInRange(option, value);
        if (auto* error = std::get_if<UsageError>(&number))
            return *error;
        option.number->setInUnit(line.parameters, std::get<double>(number));
        return std::nullopt;
    }
    if (option.flag != nullptr) {
        option.flag->turnOn(line.parameters);
        return std::nullopt;
    }
    if (std::optional<std::string> error = option.take(option, value, line))
        return UsageError{*error};
    return std::nullopt;
}

// What the options ask for together: one thing at most on standard output,
// and a picture there only in a format named for it.
std::optional<UsageError> conflict(const CommandLine& line)
{
    int toStandardOutput = 0;
    for (const std::string& file : line.exports)
        toStandardOutput += file == kStandardOutput ? 1 : 0;
    toStandardOutput += line.figures.toStandardOutput() ? 1 : 0;
    toStandardOutput += line.trace.toStandardOutput() ? 1 : 0;
    if (toStandardOutput > 1)
        return UsageError{
            "only one of --export -, --figures, --trace can print to standard output; give the "
            "others a file"};
    if (line.pictureToStandardOutput() && line.pictureFormat.empty())
        return UsageError{"--export - needs --format to say the picture's format"};
    if (line.exports.empty() && !line.pictureFormat.empty())
        return UsageError{"--format is for --export alone"};
    return std::nullopt;
}

}  // namespace

bool CommandLine::pictureToStandardOutput() const
{
    for (const std::string& file : exports) {
        if (file == kStandardOutput)
            return true;
    }
    return false;
}

std::variant<CommandLine, UsageError> parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    const OptionSpec* lastOption = nullptr;  // the option just before, and
    bool attachedBefore = false;             // whether it had its value after '='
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
            // A word after an option whose value must follow '=' was most
            // likely meant as that value.
            if (lastOption != nullptr && lastOption->argumentOptional && !attachedBefore)
                return UsageError{spelled(*lastOption) + " takes its value after '=': " +
                                  spelled(*lastOption) + "=" + shown(argument)};
            return UsageError{"unexpected argument '" + shown(argument) + "'"};
        }
        if (option == nullptr)
            return UsageError{"unknown option '" + shown(argument) + "'"};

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
        lastOption = option;
        attachedBefore = attached.has_value();
    }
    if (std::optional<UsageError> error = conflict(line))
        return *error;
    return line;
}
