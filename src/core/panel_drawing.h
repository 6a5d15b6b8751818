#pragma once

#include "model_parameters.h"
#include "spectrum_statistics.h"

class PagePainter;

// The title, in the title font.
void drawPageHeader(PagePainter& painter);

// The captions and figure lines between the title and the plot.
void drawStatisticsPanel(PagePainter& painter, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics);
