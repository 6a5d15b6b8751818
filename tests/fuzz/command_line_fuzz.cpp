// The command-line parser on any arguments: it never crashes, refuses with
// one line that says something, and what it takes lies in the ranges.
#include "command_line.h"
#include "model_constants.h"
#include "option_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The arguments: the input split at its NUL bytes.
std::vector<std::string> arguments(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    return words;
}

bool within(double value, const SettingRange& range, double unitsPerModelUnit)
{
    constexpr double kSlack = 1e-9;
    const double given = value * unitsPerModelUnit;
    const double slack = kSlack * 2 * std::max(std::abs(range.lowest), std::abs(range.highest));
    return given >= range.lowest - slack && given <= range.highest + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::variant<CommandLine, UsageError> result = parseCommandLine(arguments(data, size));
    if (const auto* error = std::get_if<UsageError>(&result)) {
        if (error->message.empty() || error->message.find('\n') != std::string::npos)
            __builtin_trap();
        return 0;
    }
    const CommandLine& line = std::get<CommandLine>(result);
    const ModelParameters& p = line.parameters;
    if (!within(p.amplitude, findNumberSetting("amplitude")->range, 1000.0) ||
        !within(p.bandwidth, findNumberSetting("bandwidth")->range, 10.0) ||
        !(p.noiseDensity > 0) ||
        (p.passCount != model::kPassCountStatic && p.passCount != model::kPassCountDynamic) ||
        (p.autoScale != 0 && p.autoScale != 1))
        __builtin_trap();
    // A picture on standard output needs --format, and --format needs an
    // export to be for.
    if ((line.pictureToStandardOutput() && line.pictureFormat.empty()) ||
        (!line.pictureFormat.empty() && line.exports.empty()))
        __builtin_trap();
    return 0;
}
