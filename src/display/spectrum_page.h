#pragma once

#include "model_parameters.h"
#include "random_source.h"

class wxDC;

// What a drawing does with the traces of passes that a later pass covers.
enum class TraceStroking {
    // Every pass strokes its trace: a recorded picture holds all of them.
    everyPass,
    // Only the last pass strokes its trace. Each pass's frame fill hides
    // the trace before it, so on a bitmap the result is the same pixels;
    // every random draw and marker update still happens.
    lastPassOnly,
};

// The whole spectrum page: title, statistics, panel, the passes of frame,
// trace and markers, then the level lines and peak texts.
void drawSpectrumPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                      TraceStroking stroking);
