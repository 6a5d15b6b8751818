#pragma once

#include "drawing_paths.h"
#include "model_parameters.h"
#include "random_source.h"

class TraceTailSink;
class wxDC;

// The whole spectrum page on a prepared, cleared device context: title,
// statistics, panel, the passes of frame, trace and markers, then the level
// lines and peak texts, drawn the way `paths` says. With `traceTails`, each
// trace polyline is drawn with its first two vertices and the rest goes
// there. Use renderPage, which chooses the paths; the page tests call this
// to hold one way of drawing against another.
void drawSpectrumPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                      const DrawingPaths& paths, TraceTailSink* traceTails = nullptr);
