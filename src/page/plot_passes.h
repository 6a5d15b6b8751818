#pragma once

#include "model_parameters.h"
#include "peak_markers.h"
#include "random_source.h"
#include "spectrum_statistics.h"
#include "trace_sampler.h"

#include <functional>

// What each pass hands on: its number, the trace it sampled, and the
// markers as it left them.
using AfterPass =
    std::function<void(int pass, const TraceSampler& trace, const PeakMarkers& markers)>;

// The plot's passes, as every reading of the page runs them: the markers
// start at the scale's bottom; each pass takes its 16,515 draws of
// `random` for the trace, which move the markers, and then `afterPass`
// draws or records it. Returns the markers as the last pass left them.
PeakMarkers runPlotPasses(const ModelParameters& parameters, const SpectrumStatistics& statistics,
                          RandomSource& random, const AfterPass& afterPass);
