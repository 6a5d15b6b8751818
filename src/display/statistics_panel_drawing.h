#pragma once

#include "model_parameters.h"
#include "spectrum_statistics.h"

class wxDC;

// The captions and figure lines between the title and the plot.
void drawStatisticsPanel(wxDC& dc, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics);
