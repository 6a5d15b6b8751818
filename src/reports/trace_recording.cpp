/*
 * Turns one drawing of the page into lists of numbers. The points' offsets and the signal's own
 * levels come first; then runPlotPasses runs the passes on `draws`, and its callback collects each
 * sample. The markers come last, as the passes return them only once they are over. Samples carry
 * no indices: their order is the only record of pass, point and sample.
 */
#include "trace_recording.h"

#include "page_geometry.h"
#include "plot_passes.h"
#include "power_level.h"

#include <cmath>

namespace {

// Zero at the carrier point and negative before it; the cast lets the division keep fractions of a
// MHz.
double pointOffsetMhz(int point)
{
    return static_cast<double>(point - page::kCarrierPoint) / page::kPointsPerMhz;
}

// A marker stands on the point that set it; one that no point has beaten
// yet waits on the frame's edge, at the first or the last point.
TraceMarker traceMarker(const char* name, const PeakMarker& marker, double scaleBottomDbm)
{
    // An angle of 90 steps of kDegreeRadians stands 90 points after the carrier's. Rounding
    // matters, as the quotient may come out just below the whole number, which a plain cast would
    // cut to 89.
    const int point =
        marker.levelDbm > scaleBottomDbm
            ? static_cast<int>(std::lround(marker.angleRadians / model::kDegreeRadians)) +
                  page::kCarrierPoint
            : (marker.xOffset == 0 ? 0 : page::kLastTracePoint);
    return {name, pointOffsetMhz(point), marker.xOffset, marker.yOffset, marker.levelDbm};
}

}  // namespace

TraceData recordTrace(const ModelParameters& parameters, const SpectrumStatistics& statistics,
                      RandomSource& draws)
{
    TraceData trace;
    trace.samplesPerPoint = page::kSamplesPerTracePoint;
    for (int point = 0; point < page::kTracePointCount; ++point) {
        trace.pointOffsetsMhz.push_back(pointOffsetMhz(point));
        trace.modelLevelsDbm.push_back(
            powerToDbm(traceSignalWatts(page::pointAngleRadians(point), parameters.amplitude)));
    }

    // Cast before multiplying, so that the product is worked out in std::size_t and not in int.
    const std::size_t sampleCount =
        static_cast<std::size_t>(parameters.passCount) * page::kTraceDrawsPerPass;
    trace.sampleLevelsDbm.reserve(sampleCount);
    trace.sampleClipped.reserve(sampleCount);
    const PeakMarkers markers = runPlotPasses(
        parameters, statistics, draws, [&](int, const TraceSampler& sampler, const PeakMarkers&) {
            for (int point = 0; point < page::kTracePointCount; ++point) {
                // Samples must stay the inner loop: the report works out each one's point from its
                // index.
                for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample) {
                    const double levelDbm = sampler.sampleLevelDbm(point, sample);
                    trace.sampleLevelsDbm.push_back(levelDbm);
                    trace.sampleClipped.push_back(traceSampleClipped(
                        levelDbm, statistics.scaleTopDbm, statistics.scaleBottomDbm));
                }
            }
        });

    const double bottom = statistics.scaleBottomDbm;
    // The report numbers the markers by their place here, from 1.
    trace.markers = {traceMarker("peak", markers.peak, bottom),
                     traceMarker("lower band edge", markers.lowerBandEdge, bottom),
                     traceMarker("upper band edge", markers.upperBandEdge, bottom),
                     traceMarker("left side lobe", markers.leftSideLobe, bottom)};
    return trace;
}
