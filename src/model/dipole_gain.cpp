/*
 * Integrates (1 - cos x) / x over one full turn by the midpoint rule and scales the result into a
 * dipole's gain.
 */
#include "model_constants.h"
#include "portable_maths.h"
#include "spectrum_model.h"

using namespace model;

namespace {

// Integrand of the cosine integral Cin(2 pi).
double dipoleTerm(double angleRadians)
{
    return angleRadians > 0.0 ? (1.0 - maths::cos(angleRadians)) / angleRadians : 0.0;
}

}  // namespace

void computeDipoleGain(SpectrumStatistics& statistics)
{
    double sum = 0;
    for (int j = 0; j < kDipoleSteps; ++j)
        sum += dipoleTerm((j + 0.5) * kDegreeRadians);
    // With the integral near 2.438 this is 12 / (2.438 * 2.998), about 1.64, or 2.15 dBi.
    statistics.dipoleGain =
        kDipoleNumerator / ((sum * kDegreeRadians) * kSpeedOfLight1e8MetresPerSecond);
    statistics.dipoleGainDbi = 10.0 * maths::log10(statistics.dipoleGain);
}
