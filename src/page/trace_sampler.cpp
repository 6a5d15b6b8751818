/*
 * Turns random draws into the heights of a noisy spectrum trace. The constructor fixes each
 * point's angle, signal power and x offset; samplePass then reduces each draw to a noise step,
 * looks up or works out that step's level and height, and offers the point's last sample to the
 * markers. The step tables are shared by all passes, so they hold only for the scale and noise the
 * sampler was built with.
 */
#include "trace_sampler.h"

#include "power_level.h"
#include "sinc.h"

namespace {

constexpr std::int16_t kUnknownYOffset = -1;

// Draws are never negative; the unsigned remainder keeps the step inside
// 0 ... 49 even for a source that breaks that promise.
int noiseStep(int draw)
{
    return static_cast<int>(static_cast<unsigned>(draw) % page::kTraceNoiseSteps);
}

}  // namespace

double traceSignalWatts(double angleRadians, double amplitudeVolts)
{
    // The sinc scales a peak voltage, so the mean power into the load is its square over twice the
    // resistance: 10 V at the carrier gives 100 / 100 = 1 W.
    const double peakVolts = sinc(angleRadians) * amplitudeVolts;
    return peakVolts * peakVolts / (2.0 * model::kLoadOhms);
}

double traceSampleLevelDbm(int draw, double signalWatts, double noiseScaleWatts)
{
    const int step = draw % page::kTraceNoiseSteps;
    // In this order: step - 1 as a double, / 50, x scale, then + signal.
    const double watts =
        static_cast<double>(step - 1) / page::kTraceNoiseSteps * noiseScaleWatts + signalWatts;
    return powerToDbm(watts);
}

int traceSampleYOffset(double levelDbm, double scaleTopDbm, double scaleBottomDbm)
{
    // The negated test also sends a NaN level, which compares false with everything, to the bottom
    // edge before it can reach the conversion to a height.
    if (!(levelDbm > scaleBottomDbm))
        return 0;
    const int yOffset = page::levelToYOffset(levelDbm, scaleTopDbm);
    return yOffset > page::kPlotSpanYUnits ? page::kPlotSpanYUnits : yOffset;
}

bool traceSampleClipped(double levelDbm, double scaleTopDbm, double scaleBottomDbm)
{
    return !(levelDbm > scaleBottomDbm) ||
           page::levelToYOffset(levelDbm, scaleTopDbm) > page::kPlotSpanYUnits;
}

TraceSampler::TraceSampler(const ModelParameters& parameters, const SpectrumStatistics& statistics)
    : points_(page::kTracePointCount),
      stepYOffsets_(page::kTracePointCount * page::kTraceNoiseSteps, kUnknownYOffset),
      stepLevelsDbm_(page::kTracePointCount * page::kTraceNoiseSteps),
      draws_(page::kTraceDrawsPerPass), yOffsets_(page::kTraceDrawsPerPass),
      noiseScaleWatts_(statistics.noiseScaleWatts), scaleTopDbm_(statistics.scaleTopDbm),
      scaleBottomDbm_(statistics.scaleBottomDbm), halfBandRadians_(statistics.halfBandRadians)
{
    for (int point = 0; point < page::kTracePointCount; ++point) {
        const double angle = page::pointAngleRadians(point);
        points_[point] = PointSignal{angle, traceSignalWatts(angle, parameters.amplitude),
                                     page::pointToXOffset(point)};
    }
}

int TraceSampler::stepYOffset(int point, int step)
{
    // One row of steps per point: point 2, step 7 is entry 2 * 50 + 7 = 107.
    const std::size_t index = static_cast<std::size_t>(point) * page::kTraceNoiseSteps + step;
    std::int16_t& yOffset = stepYOffsets_[index];
    if (yOffset == kUnknownYOffset) {
        // A step is below 50, so it passes through the remainder in traceSampleLevelDbm unchanged
        // and stands for every draw that reduces to it.
        const double levelDbm =
            traceSampleLevelDbm(step, points_[point].signalWatts, noiseScaleWatts_);
        stepLevelsDbm_[index] = levelDbm;
        yOffset =
            static_cast<std::int16_t>(traceSampleYOffset(levelDbm, scaleTopDbm_, scaleBottomDbm_));
    }
    return yOffset;
}

double TraceSampler::sampleLevelDbm(int point, int sample) const
{
    // Needs a samplePass first: that fills draws_ and, through stepYOffset, the level of each step
    // those draws pick.
    const int step = noiseStep(draws_[point * page::kSamplesPerTracePoint + sample]);
    return stepLevelsDbm_[static_cast<std::size_t>(point) * page::kTraceNoiseSteps + step];
}

void TraceSampler::samplePass(RandomSource& random, PeakMarkers& markers)
{
    random.fill(draws_.data(), page::kTraceDrawsPerPass);
    const int* draw = draws_.data();
    int* yOffset = yOffsets_.data();
    for (int point = 0; point < page::kTracePointCount; ++point) {
        int step = 0;
        for (int drawOfPoint = 0; drawOfPoint < page::kSamplesPerTracePoint; ++drawOfPoint) {
            step = noiseStep(*draw++);
            *yOffset++ = stepYOffset(point, step);
        }
        // The markers compare levels: the last sample's, kept when its
        // height was worked out.
        const PointSignal& signal = points_[point];
        // After the inner loop, step is the last sample's, and stepYOffset has already filled its
        // level, in this pass or an earlier one.
        const double lastLevelDbm =
            stepLevelsDbm_[static_cast<std::size_t>(point) * page::kTraceNoiseSteps + step];
        updateMarkers(markers, halfBandRadians_, signal.angleRadians, signal.xOffset, lastLevelDbm,
                      yOffset[-1]);
    }
}
