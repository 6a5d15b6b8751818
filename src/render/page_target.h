#pragma once

#include <wx/gdicmn.h>

class PolylineSink;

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

// The description of a drawing's target that the renderer needs besides
// the device context itself.
struct PageTarget {
    PageSurface surface = PageSurface::raster;
    // How far the view is scrolled, in device pixels: the page moves that
    // far up and left, as in a scrolled window.
    wxPoint scroll{0, 0};
    // Vector pictures only: where the picture format takes the polylines
    // instead of the device; none: the device.
    PolylineSink* polylines = nullptr;
};
