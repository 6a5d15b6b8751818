#pragma once

#include "axis_line.h"

#include <memory>
#include <vector>

class BatchedLineDrawer;
class wxDC;
class wxGraphicsContext;

// Dotted and dashed lines along the axes. A one-unit pen whose pattern
// repeats in whole units lays every whole period on the same pixels with
// the same coverage, so one period is stroked per pen and heading, with the
// toolkit's own pen on a transparent surface made like the target, and laid
// along each line's run of whole periods as a repeated picture, composited
// like a stroke: the same pixels for a fraction of the work. What a line's
// end cuts or touches, other pens, and a context this does not hold for
// (another composition mode, no half-pixel offset, a scale other than one
// pixel per unit) go to `strokes`.
class RepeatedDashDrawer {
public:
    RepeatedDashDrawer(wxDC& dc, wxGraphicsContext& context, BatchedLineDrawer& strokes);
    ~RepeatedDashDrawer();
    RepeatedDashDrawer(const RepeatedDashDrawer&) = delete;
    RepeatedDashDrawer& operator=(const RepeatedDashDrawer&) = delete;

    // With the device's current pen.
    void draw(const std::vector<AxisLine>& lines);

private:
    class Periods;
    wxDC& dc_;
    wxGraphicsContext& context_;
    BatchedLineDrawer& strokes_;
    std::unique_ptr<Periods> periods_;
};
