#pragma once

#include "model_parameters.h"
#include "random_source.h"

class wxDC;

// The page built from the program's own element routines, with one
// difference: every pass strokes its trace one segment per call (16,500
// DrawLine calls and point 0's 15 DrawPoint calls), the plain way the
// program's single polyline is measured against.
void drawSeparateSegmentPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random);
