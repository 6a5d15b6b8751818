#pragma once

#include "peak_markers.h"
#include "spectrum_statistics.h"

class PagePainter;

// The three red peak texts; the page ends with them, leaving the stock
// black pen and red text selected.
void drawPeakTexts(PagePainter& painter, const PeakMarkers& markers,
                   const SpectrumStatistics& statistics);
