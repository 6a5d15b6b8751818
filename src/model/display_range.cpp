#include "model_constants.h"
#include "power_level.h"
#include "spectrum_model.h"

#include <cmath>

using namespace model;

void computeDisplayRange(const ModelParameters& parameters, SpectrumStatistics& statistics)
{
    const double signalPowerWatts = parameters.amplitude * parameters.amplitude / (2.0 * kLoadOhms);
    statistics.signalPowerDbm = powerToDbm(signalPowerWatts);

    // With auto-scale the top is the multiple of 10 dBm that puts the signal
    // 9 to 19 dB below the top edge.
    statistics.scaleTopDbm =
        parameters.autoScale == 1
            ? std::floor((statistics.signalPowerDbm - 1.0) / 10.0) * 10.0 + 20.0
            : kFixedScaleTopDbm;
    statistics.scaleBottomDbm = statistics.scaleTopDbm - kScaleSpanDb;

    statistics.halfBandDegrees = parameters.bandwidth * 90.0;
    statistics.halfBandSteps = static_cast<int>(statistics.halfBandDegrees);
    statistics.halfBandRadians = statistics.halfBandDegrees * kDegreeRadians;
    statistics.noiseScaleWatts = parameters.noiseDensity * kNoiseBandHz;
}
