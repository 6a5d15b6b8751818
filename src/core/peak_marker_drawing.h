#pragma once

#include "peak_markers.h"
#include "spectrum_statistics.h"

class PagePainter;

// The four red markers over the trace of a pass: solid ticks for the peak
// and the side lobe, dashed full-height lines for the band edges, each with
// its number.
void drawMarkers(PagePainter& painter, const PeakMarkers& markers);

// After the last pass: the blue Pe, Pe(B), Post and Ne(B) lines, cut at
// the band-edge markers and not clipped to the frame, with their labels.
void drawLevelLines(PagePainter& painter, const PeakMarkers& markers,
                    const SpectrumStatistics& statistics);

// The page ends with the three red peak texts.
void drawPeakTexts(PagePainter& painter, const PeakMarkers& markers,
                   const SpectrumStatistics& statistics);
