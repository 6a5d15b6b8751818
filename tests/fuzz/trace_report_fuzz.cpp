// The trace report on any trace: sizes that do not fit together, levels
// that are infinities or NaNs. A CSV of one row per sample under its
// header, then the markers' table; JSON columns of one length.
#include "trace_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Reads the input front to back; zeros once it is used up.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;

    template <typename T>
    T next()
    {
        T value{};
        const std::size_t length = std::min(size, sizeof value);
        std::memcpy(&value, data, length);
        data += length;
        size -= length;
        return value;
    }
};

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++found;
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader input{data, size};
    TraceData trace;
    const std::size_t points = input.next<std::uint8_t>() % 8;
    trace.samplesPerPoint = input.next<std::int8_t>() % 5;
    const std::size_t samples = input.next<std::uint8_t>() % 64;
    const bool consistent = input.next<std::uint8_t>() % 4 != 0;
    for (std::size_t i = 0; i < points; ++i) {
        trace.pointOffsetsMhz.push_back(input.next<double>());
        trace.modelLevelsDbm.push_back(input.next<double>());
    }
    for (std::size_t i = 0; i < samples; ++i) {
        trace.sampleLevelsDbm.push_back(input.next<double>());
        trace.sampleClipped.push_back(input.next<std::uint8_t>());
    }
    if (!consistent && !trace.sampleClipped.empty())
        trace.sampleClipped.pop_back();
    const char* names[] = {"peak", "lower band edge", "upper band edge", "left side lobe"};
    for (std::size_t m = 0; m < trace.markers.size(); ++m)
        trace.markers[m] = {names[m], input.next<double>(), input.next<int>(), input.next<int>(),
                            input.next<double>()};
    ModelParameters parameters;
    parameters.passCount = input.next<int>();

    const std::string csv = traceAsCsv(trace);
    const std::string json = traceAsJson(parameters, std::nullopt, trace);
    for (const std::string* text : {&csv, &json}) {
        if (text->find("nan") != std::string::npos || text->find("inf") != std::string::npos)
            __builtin_trap();
    }
    // Rows: a header, the samples, two blank lines, a header, four markers;
    // samples only where the sizes fit together.
    const std::size_t rows = count(csv, "\n");
    const bool fits = points > 0 && trace.samplesPerPoint > 0 &&
                      trace.sampleClipped.size() == trace.sampleLevelsDbm.size();
    if (rows != 1 + (fits ? trace.sampleLevelsDbm.size() : 0) + 2 + 1 + 4)
        __builtin_trap();
    // JSON: seven sample columns of one length, six marker columns of four.
    std::size_t columns = 0;
    std::size_t sampleLength = 0;
    for (std::size_t at = json.find("\": ["); at != std::string::npos;
         at = json.find("\": [", at + 1), ++columns) {
        const std::size_t end = json.find(']', at);
        const std::size_t length = at + 4 == end ? 0 : count(json.substr(at, end - at), ",") + 1;
        if (columns == 0)
            sampleLength = length;
        if (length != (columns < 7 ? sampleLength : 4))
            __builtin_trap();
    }
    if (columns != 7 + 6)
        __builtin_trap();
    return 0;
}
