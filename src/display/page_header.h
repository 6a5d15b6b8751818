#pragma once

#include "model_parameters.h"
#include "spectrum_statistics.h"

class wxDC;

// Settles the page's drawing state (transparent text background, black
// text, transparent brush) and draws the title in the title font; leaves
// the text font selected.
void drawPageHeader(wxDC& dc);

// The captions and figure lines between the title and the plot.
void drawStatisticsPanel(wxDC& dc, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics);
