/*
 * Computes the out-of-band sum through one inlined body that is compiled into a plain function
 * and, where the build asks for it, into an AVX2 one. Callers who want speed go through the last
 * function, which asks the processor first and falls back to the plain one.
 */
#include "out_of_band_sum.h"

#include "model_constants.h"
#include "portable_maths.h"

#include <array>

using namespace model;

namespace {

constexpr int kParts = 4;

// The one statement of the sum, compiled once for the processor's baseline
// and, where the speed paths are built, once more for AVX2.
[[gnu::always_inline]] inline double sumOfLobes(int firstStep)
{
    std::array<double, kOutOfBandBlockLength> numerators;
    std::array<double, kOutOfBandBlockLength> degrees;  // j, as a double
    for (int j = 0; j < kOutOfBandBlockLength; ++j) {
        degrees[j] = j;
        // The second modulo keeps the phase in 0 to 179 for a negative start too: firstStep -30 at
        // j = 0 gives -30, then 150.
        const int phase = ((j + firstStep) % kOutOfBandBlockLength + kOutOfBandBlockLength) %
                          kOutOfBandBlockLength;
        const double sine = maths::sin((phase + 0.5) * kDegreeRadians);
        numerators[j] = sine * sine;
    }

    static_assert(kOutOfBandBlockLength % kParts == 0, "a lobe's degrees share out evenly");
    double total = 0;
    for (int k = 0; k < kOutOfBandBlockCount; ++k) {
        const double base = static_cast<double>(k * kOutOfBandBlockLength + firstStep);
        double parts[kParts] = {};
        for (int j = 0; j < kOutOfBandBlockLength; j += kParts) {
            for (int part = 0; part < kParts; ++part) {
                // Whole degrees plus a half are never zero, so the division is always defined.
                const double angle = ((degrees[j + part] + base) + 0.5) * kDegreeRadians;
                parts[part] += numerators[j + part] / (angle * angle);
            }
        }
        const double blockSum = ((parts[0] + parts[1]) + parts[2]) + parts[3];
        total = blockSum * kDegreeRadians + total;
    }
    return total;
}

}  // namespace

double outOfBandSum(int firstStep)
{
    return sumOfLobes(firstStep);
}

#if ORVANE_FOUR_WIDE_SUM

[[gnu::target("avx2")]] double outOfBandSumFourWide(int firstStep)
{
    return sumOfLobes(firstStep);
}

bool fourWideSumRuns()
{
    // Being static, the processor is asked once, on the first call.
    static const bool runs = __builtin_cpu_supports("avx2");
    return runs;
}

#else

double outOfBandSumFourWide(int firstStep)
{
    return outOfBandSum(firstStep);
}

bool fourWideSumRuns()
{
    return false;
}

#endif

double fastestOutOfBandSum(int firstStep)
{
    // The AVX2 function may run only after this test; elsewhere its instructions could be illegal.
    return fourWideSumRuns() ? outOfBandSumFourWide(firstStep) : outOfBandSum(firstStep);
}
