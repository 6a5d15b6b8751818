#pragma once

#include "model_parameters.h"
#include "spectrum_statistics.h"

class PagePainter;

// Settles the page's drawing state (transparent text background, black
// text, transparent brush) and draws the title in the title font; leaves
// the text font selected.
void drawPageHeader(PagePainter& painter);

// The captions and figure lines between the title and the plot.
void drawStatisticsPanel(PagePainter& painter, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics);
