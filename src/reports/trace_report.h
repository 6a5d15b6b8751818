#pragma once

#include "model_parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One of the four peak markers where the drawing left it.
struct TraceMarker {
    const char* name;  // "peak", "lower band edge", "upper band edge", "left side lobe"
    double offsetMhz;
    // The page's offsets: from the frame's left edge, above its bottom edge.
    int xOffset;
    int yOffset;
    double levelDbm;
};

// What one drawing of the page plots, as numbers.
struct TraceData {
    // Per trace point: its offset from the carrier and the level of the
    // signal alone.
    std::vector<double> pointOffsetsMhz;
    std::vector<double> modelLevelsDbm;
    int samplesPerPoint = 0;
    // Pass by pass, point by point, sample by sample: each sample's level
    // before it is kept inside the frame, and whether it was.
    std::vector<double> sampleLevelsDbm;
    std::vector<std::uint8_t> sampleClipped;
    // "1" to "4" on the page.
    std::array<TraceMarker, 4> markers{};
};

// One header line and a row per sample, then, after two blank lines (a
// second data set for gnuplot's `index 1`), a header and a row per marker.
std::string traceAsCsv(const TraceData& trace);

// The same, each table an object of equal-length columns, with the
// settings it was drawn for.
std::string traceAsJson(const ModelParameters& parameters, std::optional<unsigned> seed,
                        const TraceData& trace);
