#pragma once

#include "device_painter.h"

#include <vector>

// Every run of consecutive vertices at one x as its first, lowest, highest
// and last vertex, in the order they come, with no vertex twice in a row.
// The run lies on one vertical line, so the merged polyline covers the very
// points the whole one does, at any zoom: the page's trace has 15 samples
// per point and often several points per column, and keeps a fifth of its
// vertices.
std::vector<wxPoint> mergeVerticalRuns(const std::vector<wxPoint>& vertices);

// The polyline sink every vector picture takes its polylines from: each
// polyline merged (mergeVerticalRuns), then handed to the picture's own
// sink, or drawn on the device where the picture has none.
class MergedPolylines final : public PolylineSink {
public:
    explicit MergedPolylines(PolylineSink* next = nullptr) : next_(next) {}
    void drawPolyline(wxDC& dc, const std::vector<wxPoint>& vertices) override;

private:
    PolylineSink* next_;
};
