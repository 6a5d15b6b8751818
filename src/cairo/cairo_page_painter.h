#pragma once

#include "page_painter.h"
#include "pango_page_text.h"

#include <cairo.h>

#include <memory>

// What a cairo context draws the page onto.
enum class CairoTarget {
    // An image surface or the screen: only the pixels count. The texts take
    // the page's one rendering (usePageTextRendering) and one-unit lines
    // the middle of their pixels.
    raster,
    // A vector picture (a PDF surface): every call is kept, each polyline
    // with its vertical runs merged (vertical_runs.h).
    vector,
};

// The page's painter on a bare cairo context, with no toolkit: the
// toolkit's own drawing on GTK (its cairo graphics context and pango text),
// pixel for pixel. It draws from the context's current transformation, one
// page unit per user unit, within its clip, and leaves the context's state
// as it found it when it goes (but for its current path). On a raster the
// speed paths (speed_cairo_painter.h) are taken, for the same pixels; a
// vector picture, and a build without speed paths, take the plain drawing.
std::unique_ptr<PagePainter> makeCairoPagePainter(cairo_t* cairo, CairoTarget target,
                                                  PangoPageText& texts);

// The plain drawing: every call on its own through cairo and pango, as the
// toolkit makes it. What the speed paths are held to.
std::unique_ptr<PagePainter> makePlainCairoPagePainter(cairo_t* cairo, CairoTarget target,
                                                       PangoPageText& texts);

// The page's white over the whole of the context's clip, whatever was
// there: what the toolkit's Clear does with the white background brush.
void clearPage(cairo_t* cairo);
