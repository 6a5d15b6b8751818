/*
 * Writes a recorded trace as two tables, samples and markers, either as CSV rows or as JSON
 * columns. Both writers first ask sampleCount how many samples can be written, then recover each
 * sample's pass, point and sample from its index with placeOf, which also finds the per-point
 * offset and model level to repeat beside it. Column names come from the same two arrays in both
 * forms. A value that is not finite leaves an empty CSV field or a JSON null, so rows and columns
 * keep their length.
 */
#include "trace_report.h"

#include "number_text.h"
#include "report_settings.h"

#include <cstddef>

namespace {

// The order is fixed: the CSV rows write their fields in it, and the JSON writer picks its keys by
// index. A column added or moved here must change in both writers.
constexpr const char* kSampleColumns[] = {"pass",        "point",   "sample",     "offset [MHz]",
                                          "level [dBm]", "clipped", "model [dBm]"};
constexpr const char* kMarkerColumns[] = {"marker",   "name",     "offset [MHz]",
                                          "x offset", "y offset", "level [dBm]"};

// Where sample `index` stands: its pass, point and sample in the point.
struct SamplePlace {
    // All three count from zero.
    int pass;
    int point;
    int sample;
};

// Zero where the vectors do not fit one another or a point has no samples. The writers then give
// the sample table without values, and placeOf is never called, which would divide by zero; the
// markers are still written.
std::size_t sampleCount(const TraceData& trace)
{
    const std::size_t points = trace.pointOffsetsMhz.size();
    if (points == 0 || trace.samplesPerPoint <= 0 || trace.modelLevelsDbm.size() != points ||
        trace.sampleClipped.size() != trace.sampleLevelsDbm.size())
        return 0;
    return trace.sampleLevelsDbm.size();
}

// Undoes the order of recording. With 2 samples per point and 3 points a pass holds 6, so index 9
// is pass 9 / 6 = 1, point 9 % 6 / 2 = 1 and sample 9 % 2 = 1. The remainder keeps the point
// inside the per-point vectors, whatever the number of samples. Call it only when sampleCount is
// above zero.
SamplePlace placeOf(const TraceData& trace, std::size_t index)
{
    const std::size_t perPoint = static_cast<std::size_t>(trace.samplesPerPoint);
    const std::size_t perPass = perPoint * trace.pointOffsetsMhz.size();
    return {static_cast<int>(index / perPass), static_cast<int>(index % perPass / perPoint),
            static_cast<int>(index % perPoint)};
}

// Writes one key with its array; `value(json, i)` appends the text of element `i` itself, without
// a comma. The name goes in unescaped, so it must hold no quote or backslash. `last` leaves out
// the comma after the array, since JSON takes none before a closing brace.
template <typename Column>
void appendJsonColumn(std::string& json, const char* name, std::size_t count, Column value,
                      bool last = false)
{
    json += "    \"";
    json += name;
    json += "\": [";
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0)
            json += ',';
        value(json, i);
    }
    json += last ? "]\n" : "],\n";
}

}  // namespace

std::string traceAsCsv(const TraceData& trace)
{
    const std::size_t count = sampleCount(trace);
    std::string csv;
    // An estimate that spares regrowing a long string; longer rows still fit, as the string grows.
    constexpr std::size_t kRowLength = 64;
    csv.reserve(count * kRowLength + 1024);
    for (const char* column : kSampleColumns) {
        csv += column;
        // Compares pointers, not text: the loop variable is a copy of the array's own pointer, so
        // it equals the last element only at the end.
        csv += column == kSampleColumns[std::size(kSampleColumns) - 1] ? '\n' : ',';
    }
    for (std::size_t i = 0; i < count; ++i) {
        const SamplePlace place = placeOf(trace, i);
        appendNumber(csv, place.pass);
        csv += ',';
        appendNumber(csv, place.point);
        csv += ',';
        appendNumber(csv, place.sample);
        csv += ',';
        // The offset and the model level belong to the point, so each of its samples repeats them
        // in every pass.
        appendNumber(csv, trace.pointOffsetsMhz[place.point], "");
        csv += ',';
        appendNumber(csv, trace.sampleLevelsDbm[i], "");
        csv += trace.sampleClipped[i] != 0 ? ",1," : ",0,";
        appendNumber(csv, trace.modelLevelsDbm[place.point], "");
        csv += '\n';
    }

    // The row or header before has ended its own line, so these two newlines make two blank lines.
    csv += "\n\n";
    for (const char* column : kMarkerColumns) {
        csv += column;
        csv += column == kMarkerColumns[std::size(kMarkerColumns) - 1] ? '\n' : ',';
    }
    for (std::size_t m = 0; m < trace.markers.size(); ++m) {
        const TraceMarker& marker = trace.markers[m];
        // Numbered from 1, while `m` counts from 0.
        appendNumber(csv, static_cast<int>(m + 1));
        csv += ',';
        // A default TraceData has null names, and appending a null pointer to a string is
        // undefined.
        csv += marker.name != nullptr ? marker.name : "";
        csv += ',';
        appendNumber(csv, marker.offsetMhz, "");
        csv += ',';
        appendNumber(csv, marker.xOffset);
        csv += ',';
        appendNumber(csv, marker.yOffset);
        csv += ',';
        appendNumber(csv, marker.levelDbm, "");
        csv += '\n';
    }
    return csv;
}

std::string traceAsJson(const ModelParameters& parameters, std::optional<unsigned> seed,
                        const TraceData& trace)
{
    const std::size_t count = sampleCount(trace);
    std::string json;
    constexpr std::size_t kSampleLength = 48;
    json.reserve(count * kSampleLength + 1024);
    // The settings come as a complete object, so they nest here as they are.
    json += "{\n  \"settings\": " + settingsAsJson(parameters, seed) + ",\n";

    json += "  \"samples\": {\n";
    // Columns are written one after another, so the place is worked out anew for each column that
    // needs it.
    auto place = [&trace](std::size_t i) { return placeOf(trace, i); };
    appendJsonColumn(json, kSampleColumns[0], count,
                     [&](std::string& out, std::size_t i) { appendNumber(out, place(i).pass); });
    appendJsonColumn(json, kSampleColumns[1], count,
                     [&](std::string& out, std::size_t i) { appendNumber(out, place(i).point); });
    appendJsonColumn(json, kSampleColumns[2], count,
                     [&](std::string& out, std::size_t i) { appendNumber(out, place(i).sample); });
    // One entry per sample rather than per point, so that entry `i` of every column speaks of the
    // same sample.
    appendJsonColumn(json, kSampleColumns[3], count, [&](std::string& out, std::size_t i) {
        appendNumber(out, trace.pointOffsetsMhz[place(i).point], "null");
    });
    appendJsonColumn(json, kSampleColumns[4], count, [&](std::string& out, std::size_t i) {
        appendNumber(out, trace.sampleLevelsDbm[i], "null");
    });
    appendJsonColumn(json, kSampleColumns[5], count, [&](std::string& out, std::size_t i) {
        // A JSON boolean, where the CSV has 1 or 0.
        out += trace.sampleClipped[i] != 0 ? "true" : "false";
    });
    appendJsonColumn(
        json, kSampleColumns[6], count,
        [&](std::string& out, std::size_t i) {
            appendNumber(out, trace.modelLevelsDbm[place(i).point], "null");
        },
        true);
    json += "  },\n";

    // Markers do not depend on sampleCount: all four are written even when the sample columns are
    // empty.
    const std::size_t markers = trace.markers.size();
    const auto& m = trace.markers;
    json += "  \"markers\": {\n";
    appendJsonColumn(json, kMarkerColumns[0], markers, [](std::string& out, std::size_t i) {
        appendNumber(out, static_cast<int>(i + 1));
    });
    // Quoted but not escaped, so a marker's name must hold no quote or backslash; a null one
    // becomes an empty string.
    appendJsonColumn(json, kMarkerColumns[1], markers, [&](std::string& out, std::size_t i) {
        out += '"';
        out += m[i].name != nullptr ? m[i].name : "";
        out += '"';
    });
    appendJsonColumn(json, kMarkerColumns[2], markers, [&](std::string& out, std::size_t i) {
        appendNumber(out, m[i].offsetMhz, "null");
    });
    appendJsonColumn(json, kMarkerColumns[3], markers,
                     [&](std::string& out, std::size_t i) { appendNumber(out, m[i].xOffset); });
    appendJsonColumn(json, kMarkerColumns[4], markers,
                     [&](std::string& out, std::size_t i) { appendNumber(out, m[i].yOffset); });
    appendJsonColumn(
        json, kMarkerColumns[5], markers,
        [&](std::string& out, std::size_t i) { appendNumber(out, m[i].levelDbm, "null"); }, true);
    json += "  }\n}\n";
    return json;
}
