#pragma once

#include "page_painter.h"
#include "trace_sampler.h"

#include <vector>

// Draws the samples of the last pass in black: point 0's samples as single
// points in the left column, then every later sample joined to the one
// before as one polyline. The buffers live for the drawing, so a pass
// allocates nothing.
class TraceDrawing {
public:
    TraceDrawing();

    void draw(PagePainter& painter, const TraceSampler& samples);

private:
    std::vector<PagePoint> firstPoint_;
    std::vector<PagePoint> polyline_;
};
