#pragma once

#include "model_parameters.h"
#include "random_source.h"
#include "spectrum_statistics.h"
#include "trace_report.h"

// What one drawing of the page plots, from the page's own passes
// (runPlotPasses), as the drawing runs them. `draws` stands
// where the drawing's trace begins: after the statistics' draws.
TraceData recordTrace(const ModelParameters& parameters, const SpectrumStatistics& statistics,
                      RandomSource& draws);
