#pragma once

#include "model_parameters.h"
#include "random_source.h"

class SvgTraceTails;
class wxDC;

// What a drawing does with what a later pass covers: the trace and the
// grid inside the frame.
enum class TraceStroking {
    // Every pass draws all of it: a recorded picture holds all of them.
    everyPass,
    // Only the last pass strokes its trace and draws the grid inside the
    // frame. Each pass's frame fill hides what the pass before drew inside
    // the frame, so on a bitmap the result is the same pixels; every random
    // draw and marker update, and everything on or outside the frame's
    // edges, still happens in every pass.
    lastPassOnly,
};

// The whole spectrum page: title, statistics, panel, the passes of frame,
// trace and markers, then the level lines and peak texts. With
// `svgTraceTails`, for the SVG picture, each trace polyline is drawn with
// its first two vertices and the rest of its text is kept there.
void drawSpectrumPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                      TraceStroking stroking, SvgTraceTails* svgTraceTails = nullptr);
