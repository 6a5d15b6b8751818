/*
 * Computes a dipole's gain, as a ratio and in dBi, from a midpoint sum over 360 one-degree steps.
 */
#include "model_constants.h"
#include "spectrum_model.h"

#include <cmath>

using namespace model;

namespace {

// Integrand of the cosine integral Cin(2 pi).
double dipoleTerm(double angleRadians)
{
    // The integrand tends to 0 at zero, so the guard returns its limit instead of dividing 0 by 0.
    return angleRadians > 0.0 ? (1.0 - std::cos(angleRadians)) / angleRadians : 0.0;
}

}  // namespace

void computeDipoleGain(SpectrumStatistics& statistics)
{
    double sum = 0;
    for (int j = 0; j < kDipoleSteps; ++j)
        sum += dipoleTerm((j + 0.5) * kDegreeRadians);
    // The integral is about 2.438, which gives a gain near 1.64, or 2.15 dBi.
    statistics.dipoleGain =
        kDipoleNumerator / ((sum * kDegreeRadians) * kSpeedOfLight1e8MetresPerSecond);
    statistics.dipoleGainDbi = 10.0 * std::log10(statistics.dipoleGain);
}
