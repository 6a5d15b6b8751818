#include "model_constants.h"
#include "portable_maths.h"
#include "sinc.h"
#include "spectrum_model.h"

#include <array>
#include <optional>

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
//
// A lobe is summed in four interleaved parts, degree j going to part j mod
// 4, and the parts are then added in their order: the order in which the
// compilers' vectorised loop used to sum it, written out so that every
// compiler and target adds in that one order and gives the same figures.
// Left to the compiler, the order follows its choice of vector width and
// unrolling, and the figures' last digits with it.
double outOfBandIntegral(int firstStep)
{
    std::array<double, kOutOfBandBlockLength> numerators;
    std::array<double, kOutOfBandBlockLength> degrees;  // j, as a double
    for (int j = 0; j < kOutOfBandBlockLength; ++j) {
        degrees[j] = j;
        const int phase = ((j + firstStep) % kOutOfBandBlockLength + kOutOfBandBlockLength) %
                          kOutOfBandBlockLength;
        const double sine = maths::sin((phase + 0.5) * kDegreeRadians);
        numerators[j] = sine * sine;
    }

    constexpr int kParts = 4;
    static_assert(kOutOfBandBlockLength % kParts == 0, "a lobe's degrees share out evenly");
    double total = 0;
    for (int k = 0; k < kOutOfBandBlockCount; ++k) {
        const double base = static_cast<double>(k * kOutOfBandBlockLength + firstStep);
        double parts[kParts] = {};
        for (int j = 0; j < kOutOfBandBlockLength; j += kParts) {
            for (int part = 0; part < kParts; ++part) {
                const double angle = ((degrees[j + part] + base) + 0.5) * kDegreeRadians;
                parts[part] += numerators[j + part] / (angle * angle);
            }
        }
        const double blockSum = ((parts[0] + parts[1]) + parts[2]) + parts[3];
        total = blockSum * kDegreeRadians + total;
    }
    return total;
}

// The out-of-band integral depends on the half band's whole steps alone,
// and a window paints one bandwidth many times over: its last value is
// kept, per thread, with the steps it is for. The same value, without its
// 1.8 million divisions.
double outOfBandIntegralOf(int steps)
{
    struct Kept {
        int steps;
        double integral;
    };
    thread_local std::optional<Kept> kept;
    if (!kept || kept->steps != steps)
        kept = Kept{steps, outOfBandIntegral(steps)};
    return kept->integral;
}

}  // namespace

void computeBandPower(SpectrumStatistics& statistics)
{
    const int steps = statistics.halfBandSteps;
    statistics.inBandIntegral = inBandIntegral(steps);
    statistics.outOfBandIntegral = outOfBandIntegralOf(steps);

    const double total = statistics.outOfBandIntegral + statistics.inBandIntegral;
    statistics.inBandFraction = statistics.inBandIntegral / total;
    statistics.outOfBandFraction = statistics.outOfBandIntegral / total;
    statistics.inBandFractionDb = 10.0 * maths::log10(statistics.inBandFraction);
    statistics.outOfBandFractionDb = 10.0 * maths::log10(statistics.outOfBandFraction);
    statistics.inBandPowerDbm = statistics.inBandFractionDb + statistics.signalPowerDbm;
    statistics.outOfBandPowerDbm = statistics.outOfBandFractionDb + statistics.signalPowerDbm;
    statistics.snrDb = statistics.inBandPowerDbm - statistics.noiseInBandDbm;
}
