// The figures report on any parameters and statistics, infinities and NaNs
// among them: JSON and CSV that a reader takes, with no number it cannot.
#include "figures_report.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The input's bytes as the doubles of a record, as far as they go.
template <typename Record>
std::size_t fillDoubles(Record& record, const std::uint8_t* data, std::size_t size)
{
    // A short input fills only the front of the record and leaves the rest as it was; the returned
    // length tells the caller where the next record's bytes begin.
    const std::size_t length = std::min(size, sizeof record);
    std::memcpy(static_cast<void*>(&record), data, length);
    return length;
}

// Counts the commas outside quotes, plus one: a,"b,c" has two fields. A doubled quote flips the
// state twice and so changes nothing.
std::size_t fieldCount(const std::string& line)
{
    std::size_t count = 1;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    struct Numbers {
        double amplitude, noiseDensity, bandwidth;
        int passCount, autoScale;
    } numbers{};
    const std::size_t used = fillDoubles(numbers, data, size);
    SpectrumStatistics statistics;
    fillDoubles(statistics, data + used, size - used);
    ModelParameters parameters;
    parameters.amplitude = numbers.amplitude;
    parameters.noiseDensity = numbers.noiseDensity;
    parameters.bandwidth = numbers.bandwidth;
    parameters.passCount = numbers.passCount;
    parameters.autoScale = numbers.autoScale;
    // The parity of the size picks a seed or none, so both cases get run; an empty input gives
    // seed 0.
    const std::optional<unsigned> seed =
        size % 2 == 0 ? std::optional<unsigned>(static_cast<unsigned>(size)) : std::nullopt;

    const PanelFigures figures = panelFigures(parameters, statistics);
    const std::string json = figuresAsJson(parameters, seed, figures);
    const std::string csv = figuresAsCsv(parameters, seed, figures);
    // The search covers labels as well as values, so a column named "info" would trap too.
    for (const std::string* text : {&json, &csv}) {
        if (text->find("nan") != std::string::npos || text->find("inf") != std::string::npos)
            __builtin_trap();
    }
    // The search result is tested first because back() needs a non-empty string. The 2 takes off
    // the header's newline and the final one: with a header a,b and a row 1,2 the size is 8,
    // headerEnd is 3 and the row is substr(4, 3).
    const std::size_t headerEnd = csv.find('\n');
    if (headerEnd == std::string::npos || csv.back() != '\n' ||
        fieldCount(csv.substr(0, headerEnd)) !=
            fieldCount(csv.substr(headerEnd + 1, csv.size() - headerEnd - 2)))
        __builtin_trap();
    return 0;
}
