/*
 * Runs a drawing's passes over one sampler and one set of markers, so heights are reused and
 * marker levels only rise; without passes the start markers come back.
 */
#include "plot_passes.h"

PeakMarkers runPlotPasses(const ModelParameters& parameters, const SpectrumStatistics& statistics,
                          RandomSource& random, const AfterPass& afterPass)
{
    PeakMarkers markers;
    resetMarkers(markers, statistics.scaleBottomDbm);
    TraceSampler trace(parameters, statistics);
    for (int pass = 0; pass < parameters.passCount; ++pass) {
        trace.samplePass(random, markers);
        afterPass(pass, trace, markers);
    }
    return markers;
}
