#pragma once

#include "peak_markers.h"
#include "spectrum_statistics.h"

class DashedLineDrawer;
class wxDC;

// The four red markers over the trace of a pass: solid ticks for the peak
// and the side lobe, dashed full-height lines for the band edges, each with
// its number. Leaves the solid black pen and black text selected.
// The dashed lines go through `dashes`, one drawer for the whole drawing.
void drawMarkers(wxDC& dc, const PeakMarkers& markers, DashedLineDrawer& dashes);

// After the last pass: the blue Pe, Pe(B), Post and Ne(B) lines, cut at
// the band-edge markers and not clipped to the frame.
void drawLevelLines(wxDC& dc, const PeakMarkers& markers, const SpectrumStatistics& statistics,
                    DashedLineDrawer& dashes);
