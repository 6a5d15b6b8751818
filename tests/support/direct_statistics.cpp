#include "direct_statistics.h"

#include <cmath>

namespace {

// Worked out here rather than taken from the model's constants, so that
// a wrong constant there shows as a difference.
const double kDegree = std::acos(-1.0) / 180.0;

double sincSquared(double a)
{
    const double s = a == 0.0 ? 1.0 : std::sin(a) / a;
    return s * s;
}

// Signal power into 50 ohm, the level axis and the band's geometry, from
// the formulas.
void displayRangeDirect(const ModelParameters& parameters, SpectrumStatistics& s)
{
    const double watts = parameters.amplitude * parameters.amplitude / 2.0 / 50.0;
    s.signalPowerDbm = watts > 1e-15 ? 10.0 * std::log10(watts) + 30.0 : -120.0;
    if (parameters.autoScale == 1) {
        // The multiple of 10 dBm that puts the signal 9 to 19 dB below it.
        s.scaleTopDbm = 10.0 * std::floor((s.signalPowerDbm - 1.0) / 10.0) + 20.0;
    } else {
        s.scaleTopDbm = -40.0;
    }
    s.scaleBottomDbm = s.scaleTopDbm - 60.0;
    // The half band, B/2 = bandwidth x 5 MHz, in degrees of the sinc
    // argument, 18 to the MHz.
    s.halfBandDegrees = parameters.bandwidth * 90.0;
    s.halfBandSteps = static_cast<int>(std::trunc(s.halfBandDegrees));
    s.halfBandRadians = s.halfBandDegrees * kDegree;
    s.noiseScaleWatts = parameters.noiseDensity * 10e6;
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

// The half-wave dipole: 12 / (Cin(2 pi) x c / 1e8 m/s), the cosine integral
// Cin(2 pi) = integral of (1 - cos t) / t from 0 to 2 pi by the midpoint rule
// in one-degree steps.
void dipoleGainDirect(SpectrumStatistics& s)
{
    double cin = 0;
    for (int step = 0; step < 360; ++step) {
        const double t = (step + 0.5) * kDegree;
        cin += (1.0 - std::cos(t)) / t;
    }
    cin *= kDegree;
    s.dipoleGain = 12.0 / (cin * 2.99792458);
    s.dipoleGainDbi = 10.0 * std::log10(s.dipoleGain);
}

}  // namespace

SpectrumStatistics computeStatisticsDirect(const ModelParameters& parameters, RandomSource& random)
{
    SpectrumStatistics s;
    displayRangeDirect(parameters, s);
    sampleNoiseDirect(parameters, random, s);
    computeBandPowerDirect(s);
    dipoleGainDirect(s);
    return s;
}
