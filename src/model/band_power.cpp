#include "model_constants.h"
#include "portable_maths.h"
#include "sinc.h"
#include "spectrum_model.h"

#include <array>

using namespace model;

namespace {

double sincSquared(double angleRadians)
{
    const double value = sinc(angleRadians);
    return value * value;
}

// Midpoint sum of sinc^2 over the first `steps` degrees.
double inBandIntegral(int steps)
{
    double sum = 0;
    for (int i = 0; i < steps; ++i)
        sum += sincSquared((i + 0.5) * kDegreeRadians);
    return sum * kDegreeRadians;
}

// Midpoint sum of sinc^2 from `firstStep` degrees over 10000 lobes of 180
// degrees, each lobe summed on its own and then added to the total.
//
// sin^2 repeats every 180 degrees, so all lobes share the same 180
// numerators: 180 sines per call instead of 1,800,000, and the rest is a
// division that vectorises.
double outOfBandIntegral(int firstStep)
{
    std::array<double, kOutOfBandBlockLength> numerators;
    for (int j = 0; j < kOutOfBandBlockLength; ++j) {
        const int phase = ((j + firstStep) % kOutOfBandBlockLength + kOutOfBandBlockLength) %
                          kOutOfBandBlockLength;
        const double sine = maths::sin((phase + 0.5) * kDegreeRadians);
        numerators[j] = sine * sine;
    }

    double total = 0;
    for (int k = 0; k < kOutOfBandBlockCount; ++k) {
        const double base = static_cast<double>(k * kOutOfBandBlockLength + firstStep);
        double blockSum = 0;
#pragma omp simd reduction(+ : blockSum)
        for (int j = 0; j < kOutOfBandBlockLength; ++j) {
            const double angle = ((j + base) + 0.5) * kDegreeRadians;
            blockSum += numerators[j] / (angle * angle);
        }
        total = blockSum * kDegreeRadians + total;
    }
    return total;
}

}  // namespace

void computeBandPower(SpectrumStatistics& statistics)
{
    const int steps = statistics.halfBandSteps;
    statistics.inBandIntegral = inBandIntegral(steps);
    statistics.outOfBandIntegral = outOfBandIntegral(steps);

    const double total = statistics.outOfBandIntegral + statistics.inBandIntegral;
    statistics.inBandFraction = statistics.inBandIntegral / total;
    statistics.outOfBandFraction = statistics.outOfBandIntegral / total;
    statistics.inBandFractionDb = 10.0 * maths::log10(statistics.inBandFraction);
    statistics.outOfBandFractionDb = 10.0 * maths::log10(statistics.outOfBandFraction);
    statistics.inBandPowerDbm = statistics.inBandFractionDb + statistics.signalPowerDbm;
    statistics.outOfBandPowerDbm = statistics.outOfBandFractionDb + statistics.signalPowerDbm;
    statistics.snrDb = statistics.inBandPowerDbm - statistics.noiseInBandDbm;
}
