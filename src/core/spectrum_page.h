#pragma once

#include "model_parameters.h"
#include "random_source.h"

class PagePainter;

// The whole spectrum page through `painter`: title, statistics, panel, the
// passes of frame, trace and markers, then the level lines and peak texts.
// Use renderPage, which prepares a device and chooses its painter; the page
// tests call this to hold one painter against another.
void drawSpectrumPage(PagePainter& painter, const ModelParameters& parameters,
                      RandomSource& random);
