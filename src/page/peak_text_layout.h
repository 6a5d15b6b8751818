#pragma once

#include "page_text.h"
#include "peak_markers.h"
#include "spectrum_statistics.h"

#include <array>

// The three red lines in the frame's top-left corner: the peak level, the
// lower band edge and the side lobe, the last two also relative to the
// peak (dBc).
std::array<PageText, 3> peakTexts(const PeakMarkers& markers, const SpectrumStatistics& statistics);
