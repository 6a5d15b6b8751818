#pragma once

#include "axis_line.h"

#include <vector>

class wxDC;
class wxGraphicsContext;

// Lines along the axes, with the device's current pen, as one stroke of separate pieces through the
// graphics context, which costs far less than a stroke each. Every piece starts its own dash
// pattern, so as long as no two of them touch a pixel in common the pixels
// are those of one DrawLine each.
class BatchedLineDrawer {
public:
    BatchedLineDrawer(wxDC& dc, wxGraphicsContext& context) : dc_(dc), context_(context) {}
    void draw(const std::vector<AxisLine>& lines);

private:
    wxDC& dc_;
    wxGraphicsContext& context_;
};
