/*
 * Turns random draws into trace heights, one pass at a time, and feeds the markers. The signal
 * power of each point is worked out once, at construction. A point can take only 50 noise steps,
 * so each step's level and height are computed on first use and reused by later passes.
 */
#include "trace_sampler.h"

#include "power_level.h"

#include <cmath>

namespace {

constexpr int kNoiseSteps = 50;

}  // namespace

double traceSignalWatts(double angleRadians, double amplitudeVolts)
{
    // The limit of sin(x)/x at zero, where the division itself would give NaN.
    const double sinc = angleRadians == 0.0 ? 1.0 : std::sin(angleRadians) / angleRadians;
    const double peakVolts = sinc * amplitudeVolts;
    return peakVolts * peakVolts / (2.0 * model::kLoadOhms);
}

double traceSampleLevelDbm(int draw, double signalWatts, double noiseScaleWatts)
{
    // Steps 0 to 49 give -0.02 to 0.96 of the noise scale: draw 126 is step 26, which adds 25/50,
    // or half of it.
    const int step = draw % kNoiseSteps;
    // In this order: step - 1 as a double, / 50, x scale, then + signal.
    const double watts =
        static_cast<double>(step - 1) / kNoiseSteps * noiseScaleWatts + signalWatts;
    return powerToDbm(watts);
}

int traceSampleYOffset(double levelDbm, double scaleTopDbm, double scaleBottomDbm)
{
    // Written as a negation so that a NaN level also lands on the bottom edge; levels above the
    // top are capped at the plot's height below.
    if (!(levelDbm > scaleBottomDbm))
        return 0;
    const int yOffset = page::levelToYOffset(levelDbm, scaleTopDbm);
    return yOffset > page::kPlotSpanYUnits ? page::kPlotSpanYUnits : yOffset;
}

// The cached steps hold only for these parameters and statistics, so changed values need a new
// sampler.
TraceSampler::TraceSampler(const ModelParameters& parameters,
                           const SpectrumStatistics& statistics)
    : points_(page::kTracePointCount),
      stepSamples_(page::kTracePointCount * kNoiseSteps),
      stepKnown_(page::kTracePointCount * kNoiseSteps, false),
      draws_(page::kTraceDrawsPerPass),
      yOffsets_(page::kTraceDrawsPerPass),
      noiseScaleWatts_(statistics.noiseScaleWatts),
      scaleTopDbm_(statistics.scaleTopDbm),
      scaleBottomDbm_(statistics.scaleBottomDbm),
      halfBandRadians_(statistics.halfBandRadians)
{
    for (int point = 0; point < page::kTracePointCount; ++point) {
        const double angle = page::pointAngleRadians(point);
        points_[point] = PointSignal{angle, traceSignalWatts(angle, parameters.amplitude),
                                     page::pointToXOffset(point)};
    }
}

const TraceSampler::StepSample& TraceSampler::stepSample(int point, int draw)
{
    // Draws are never negative; the unsigned remainder keeps the slot
    // inside the point's 50 even for a source that breaks that promise.
    const int step = static_cast<int>(static_cast<unsigned>(draw) % kNoiseSteps);
    // Each point owns 50 consecutive slots: point 3 with step 26 uses slot 176.
    const std::size_t slot = static_cast<std::size_t>(point) * kNoiseSteps + step;
    StepSample& sample = stepSamples_[slot];
    if (!stepKnown_[slot]) {
        sample.levelDbm = traceSampleLevelDbm(step, points_[point].signalWatts, noiseScaleWatts_);
        sample.yOffset = traceSampleYOffset(sample.levelDbm, scaleTopDbm_, scaleBottomDbm_);
        stepKnown_[slot] = true;
    }
    return sample;
}

void TraceSampler::samplePass(RandomSource& random, PeakMarkers& markers)
{
    // The draws are fetched in one block and then consumed in point order, so the count per pass
    // must equal points times samples per point, or the pointers below would run past their
    // buffers.
    random.fill(draws_.data(), page::kTraceDrawsPerPass);
    const int* draw = draws_.data();
    int* yOffset = yOffsets_.data();
    for (int point = 0; point < page::kTracePointCount; ++point) {
        const StepSample* sample = nullptr;
        for (int drawOfPoint = 0; drawOfPoint < page::kSamplesPerTracePoint; ++drawOfPoint) {
            sample = &stepSample(point, *draw++);
            *yOffset++ = sample->yOffset;
        }
        // Only the last sample of a point reaches the markers, though all its heights are stored.
        // This needs at least one sample per point, since the pointer starts out null.
        const PointSignal& signal = points_[point];
        updateMarkers(markers, halfBandRadians_, signal.angleRadians, signal.xOffset,
                      sample->levelDbm, sample->yOffset);
    }
}
