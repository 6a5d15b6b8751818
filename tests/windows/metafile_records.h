#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// What an enhanced metafile of the page holds, read record by record.
struct MetafileText {
    std::string text;  // UTF-8
    int x = 0;         // the reference point: the text's top-left corner
    int y = 0;
};

// A font the metafile creates, as a reader gets it to pick a face.
struct MetafileFont {
    std::string faceName;  // UTF-8; empty: the reader picks by pitch and family
    BYTE pitchAndFamily = 0;
    LONG weight = 0;
};

struct MetafileRecords {
    std::vector<MetafileText> texts;
    std::vector<MetafileFont> fonts;  // in creation order
    int rectangleCount = 0;
    std::vector<std::size_t> polylinePointCounts;  // one entry per polyline
    // The largest distance of any recorded place from the origin, on
    // either axis: texts, rectangles, line ends, points and polyline
    // vertices.
    long long largestCoordinate = 0;
};

MetafileRecords readMetafileRecords(HENHMETAFILE metafile);

// Polylines of at least this many vertices are traces: a trace keeps at
// least one vertex in each of its 801 columns, merged; the page's other
// polylines have a handful.
constexpr std::size_t kTracePolylineMinimumPoints = 800;

int tracePolylineCount(const MetafileRecords& records);
