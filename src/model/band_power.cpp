#include "model_constants.h"
#include "out_of_band_sum.h"
#include "portable_maths.h"
#include "sinc.h"
#include "spectrum_model.h"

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
        kept = Kept{steps, fastestOutOfBandSum(steps)};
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
