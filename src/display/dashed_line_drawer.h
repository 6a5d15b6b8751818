#pragma once

#include "dotted_line_pieces.h"

#include <memory>
#include <vector>

class wxDC;

// Draws lines along the axes with the current pen, each as if drawn on its
// own with wxDC::DrawLine, where no two of them touch a pixel in common.
// A one-unit dashed pen lays every whole period of its pattern on the same
// pixels with the same coverage, so where the device's graphics context
// can repeat a picture, one period is stroked per pen and heading and laid
// along the lines' runs of whole periods as a repeated picture, composited
// like a stroke of the pen: the same pixels for a fraction of the work.
// What the line's end cuts or touches is stroked. Other pens, and devices
// without such a context, draw every line as it is. One drawer serves one
// drawing: nothing outlives it.
class DashedLineDrawer {
public:
    explicit DashedLineDrawer(wxDC& dc);
    ~DashedLineDrawer();
    DashedLineDrawer(const DashedLineDrawer&) = delete;
    DashedLineDrawer& operator=(const DashedLineDrawer&) = delete;

    void draw(const std::vector<AxisLine>& lines);

private:
    class Periods;  // the platform's
    wxDC& dc_;
    std::unique_ptr<Periods> periods_;
};
