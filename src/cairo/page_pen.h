#pragma once

#include "page_painter.h"

#include <cairo.h>

// The page's colours as cairo takes them: the toolkit's stock colours,
// each channel a level out of 255, opaque.
struct CairoColour {
    double red = 0;
    double green = 0;
    double blue = 0;
};
CairoColour cairoColour(PageColour colour);
void setSource(cairo_t* cairo, PageColour colour);

// A one-unit pen's pattern of dashes and gaps, in units from the start of
// each line: what the toolkit's cairo pens lay for the page's line styles.
struct DashPattern {
    const double* lengths = nullptr;
    int count = 0;
};
DashPattern dashPattern(LineStyle style);

// The page's one pen, one unit wide with round ends and joins, as the
// toolkit's cairo pen sets it before each stroke.
void applyPen(cairo_t* cairo, const DrawStyle& style);

// How far a one-unit line is shifted, right and down, onto the middle of
// the pixels it covers: half a device pixel where a unit is an odd whole
// number of them (the toolkit's rule for raster devices), none for a vector
// picture or any other scale. `contentScale`: device pixels per unit.
double penOffset(cairo_t* cairo, double contentScale);

// Device pixels per user unit of `cairo` as it stands: its scale and its
// surface's device scale.
double contentScaleOf(cairo_t* cairo);
