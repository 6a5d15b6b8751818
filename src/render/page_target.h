#pragma once

#include <wx/gdicmn.h>

// What one drawing of the page lands on.
enum class PageSurface {
    // The screen or a bitmap: only the pixels count.
    raster,
    // An SVG, PDF or metafile picture: every drawing call is recorded.
    vectorPicture,
    // Nothing is shown or kept: only the bounds that the drawing's calls
    // give the device count, those of the picture the drawing would make.
    bounds,
};

// Where a vector picture that writes its trace polylines itself takes
// every vertex after the first two (see picture/svg_trace_tails.h).
class TraceTailSink {
public:
    virtual void startPolyline() = 0;
    virtual void addVertex(int x, int y) = 0;

protected:
    ~TraceTailSink() = default;
};

// The description of a drawing's target that the renderer needs besides
// the device context itself.
struct PageTarget {
    PageSurface surface = PageSurface::raster;
    // How far the view is scrolled, in device pixels: the page moves that
    // far up and left, as in a scrolled window.
    wxPoint scroll{0, 0};
    // Vector pictures only; none: the trace goes to the device whole.
    TraceTailSink* traceTails = nullptr;
};
