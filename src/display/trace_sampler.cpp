#include "trace_sampler.h"

#include "power_level.h"

#include <cmath>

namespace {

constexpr int kNoiseSteps = 50;

}  // namespace

double traceSignalWatts(double angleRadians, double amplitudeVolts)
{
    const double sinc = angleRadians == 0.0 ? 1.0 : std::sin(angleRadians) / angleRadians;
    const double peakVolts = sinc * amplitudeVolts;
    return peakVolts * peakVolts / (2.0 * model::kLoadOhms);
}

double traceSampleLevelDbm(int draw, double signalWatts, double noiseScaleWatts)
{
    const int step = draw % kNoiseSteps;
    // In this order: step - 1 as a double, / 50, x scale, then + signal.
    const double watts =
        static_cast<double>(step - 1) / kNoiseSteps * noiseScaleWatts + signalWatts;
    return powerToDbm(watts);
}

int traceSampleYOffset(double levelDbm, double scaleTopDbm, double scaleBottomDbm)
{
    if (!(levelDbm > scaleBottomDbm))
        return 0;
    const int yOffset = page::levelToYOffset(levelDbm, scaleTopDbm);
    return yOffset > page::kPlotSpanYUnits ? page::kPlotSpanYUnits : yOffset;
}

TraceSampler::TraceSampler(const ModelParameters& parameters,
                           const SpectrumStatistics& statistics)
    : points_(page::kTracePointCount),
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

void TraceSampler::samplePass(RandomSource& random, PeakMarkers& markers)
{
    random.fill(draws_.data(), page::kTraceDrawsPerPass);
    const int* draw = draws_.data();
    int* yOffset = yOffsets_.data();
    for (const PointSignal& point : points_) {
        double levelDbm = 0;
        for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample) {
            levelDbm = traceSampleLevelDbm(*draw++, point.signalWatts, noiseScaleWatts_);
            *yOffset++ = traceSampleYOffset(levelDbm, scaleTopDbm_, scaleBottomDbm_);
        }
        updateMarkers(markers, halfBandRadians_, point.angleRadians, point.xOffset, levelDbm,
                      yOffset[-1]);
    }
}
