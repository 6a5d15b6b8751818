#pragma once

#include "device_painter.h"

#include <vector>

// The polyline sink every vector picture takes its polylines from: each
// polyline merged (mergeVerticalRuns, vertical_runs.h), then handed to the picture's own
// sink, or drawn on the device where the picture has none.
class MergedPolylines final : public PolylineSink {
public:
    explicit MergedPolylines(PolylineSink* next = nullptr) : next_(next) {}
    void drawPolyline(wxDC& dc, const std::vector<PagePoint>& vertices) override;

private:
    PolylineSink* next_;
};
