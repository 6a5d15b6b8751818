#pragma once

#include "dotted_line_pieces.h"

#include <wx/pen.h>

#include <memory>
#include <vector>

class wxDC;

// Draws lines along the axes with the current pen, a dotted one-unit pen,
// each as if drawn on its own, where no two of them touch a pixel in
// common. Every whole dot of such a line covers its pixels alike, so where
// the device's graphics context can repeat a picture, one dot is stroked
// per drawer and laid along the lines' runs of whole dots as a repeated
// picture, composited like a stroke of the pen: the same pixels for a
// fraction of the work. A dot that the line's end cuts or touches is
// stroked. Elsewhere every line is drawn as it is.
// One drawer serves one drawing: nothing outlives it.
class DottedLineDrawer {
public:
    explicit DottedLineDrawer(wxDC& dc);
    ~DottedLineDrawer();
    DottedLineDrawer(const DottedLineDrawer&) = delete;
    DottedLineDrawer& operator=(const DottedLineDrawer&) = delete;

    void draw(const std::vector<AxisLine>& lines);

private:
    class DotPictures;  // the platform's
    wxDC& dc_;
    std::unique_ptr<DotPictures> dots_;
    wxPen pen_;
};
