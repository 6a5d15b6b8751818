#pragma once

#include "trace_sampler.h"

#include <wx/gdicmn.h>

#include <vector>

class TraceTailSink;
class wxDC;

// Strokes the samples of the last pass with the current pen: point 0's
// samples as single points in the left column, then every later sample
// joined to the one before as one polyline. The buffer lives for the
// drawing, so a pass allocates nothing.
class TraceDrawing {
public:
    TraceDrawing();

    void draw(wxDC& dc, const TraceSampler& samples);

    // The same for a vector picture that writes the trace itself: the
    // polyline is drawn with its first two vertices and the rest goes to
    // `tails`; the drawing's bounds take in every vertex.
    void drawWithTail(wxDC& dc, const TraceSampler& samples, TraceTailSink& tails);

private:
    void drawFirstPointAndFillPolyline(wxDC& dc, const TraceSampler& samples);

    std::vector<wxPoint> polyline_;
};
