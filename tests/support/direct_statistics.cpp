#include "direct_statistics.h"

#include "spectrum_model.h"

#include <cmath>

namespace {

constexpr double kDegree = 0.017453292519943295;

double sincSquared(double a)
{
    const double s = a == 0.0 ? 1.0 : std::sin(a) / a;
    return s * s;
}

void sampleNoiseDirect(const ModelParameters& parameters, RandomSource& random,
                       SpectrumStatistics& s)
{
    double sumOfSquares = 0, linearSum = 0, levelSum = 0, maximum = 0;
    for (int remaining = 1000000; remaining > 0; --remaining) {
        const int r = random.next() % 1000;
        const double x = static_cast<double>(r - 1) / 1000.0 * s.noiseScaleWatts;
        const double level = x > 1e-15 ? 10.0 * std::log10(x) + 30.0 : -120.0;
        sumOfSquares += x * x;
        linearSum += x;
        levelSum += level;
        if (x > maximum)
            maximum = x;
    }
    s.noiseMeanLinWatts = linearSum / 1000000;
    s.noiseMeanLogDbm = levelSum / 1000000;
    s.noiseRmsWatts = std::sqrt(sumOfSquares / 1000000);
    s.noiseMaxWatts = maximum;
    s.noiseEffDbm = 10.0 * std::log10(s.noiseRmsWatts) + 30.0;
    s.noiseInBandDbm = 10.0 * std::log10(s.noiseRmsWatts * parameters.bandwidth) + 30.0;
    s.noiseMaxDbm = 10.0 * std::log10(s.noiseMaxWatts) + 30.0;
    s.effToMaxDb = s.noiseEffDbm - s.noiseMaxDbm;
    s.noiseMeanLinDbm = 10.0 * std::log10(s.noiseMeanLinWatts) + 30.0;
    s.linToEffDb = 10.0 * std::log10(s.noiseMeanLinWatts / s.noiseRmsWatts);
    s.logToEffDb = s.noiseMeanLogDbm - s.noiseEffDbm;
}

void computeBandPowerDirect(SpectrumStatistics& s)
{
    const int n = s.halfBandSteps;
    double inBand = 0;
    for (int i = 0; i < n; ++i)
        inBand += sincSquared((i + 0.5) * kDegree);
    s.inBandIntegral = inBand * kDegree;

    double total = 0;
    for (int k = 0; k < 10000; ++k) {
        const double base = k * 180 + n;
        double blockSum = 0;
        for (int j = 0; j < 180; ++j)
            blockSum += sincSquared(((j + base) + 0.5) * kDegree);
        total = blockSum * kDegree + total;
    }
    s.outOfBandIntegral = total;

    const double all = s.outOfBandIntegral + s.inBandIntegral;
    s.inBandFraction = s.inBandIntegral / all;
    s.outOfBandFraction = s.outOfBandIntegral / all;
    s.inBandFractionDb = 10.0 * std::log10(s.inBandFraction);
    s.outOfBandFractionDb = 10.0 * std::log10(s.outOfBandFraction);
    s.inBandPowerDbm = s.inBandFractionDb + s.signalPowerDbm;
    s.outOfBandPowerDbm = s.outOfBandFractionDb + s.signalPowerDbm;
    s.snrDb = s.inBandPowerDbm - s.noiseInBandDbm;
}

}  // namespace

SpectrumStatistics computeStatisticsDirect(const ModelParameters& parameters, RandomSource& random)
{
    SpectrumStatistics s;
    computeDisplayRange(parameters, s);
    sampleNoiseDirect(parameters, random, s);
    computeBandPowerDirect(s);
    computeDipoleGain(s);
    return s;
}
