#include "out_of_band_sum.h"
#include "printed.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

double sincSquared(double x)
{
    const double s = x == 0.0 ? 1.0 : std::sin(x) / x;
    return s * s;
}

// The integral of sinc^2 from 0 to `upper` by Simpson's rule at 200 points
// to the degree: exact to far below what the model's one-degree midpoint
// sums can tell.
double sincSquaredIntegral(double upper)
{
    const int intervals = std::max(2, 2 * static_cast<int>(std::ceil(upper / kPi * 180.0 * 100.0)));
    const double h = upper / intervals;
    double sum = sincSquared(0.0) + sincSquared(upper);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 == 1 ? 4.0 : 2.0) * sincSquared(i * h);
    return sum * h / 3.0;
}

SpectrumStatistics bandPowerAt(double bandwidth)
{
    ModelParameters parameters;  // initial amplitude: Pe = -50 dBm
    parameters.bandwidth = bandwidth;
    SpectrumStatistics statistics;
    computeDisplayRange(parameters, statistics);
    computeBandPower(statistics);
    return statistics;
}

struct BandCase {
    std::string name;
    double bandwidth;
    int halfBandSteps;
    std::string inBandPercent;     // %.2f of the fraction x 100
    std::string inBandFractionDb;  // %.3f
    std::string outOfBandFractionDb;
    std::string inBandPowerDbm;  // %.2f
    std::string outOfBandPowerDbm;
};

void PrintTo(const BandCase& c, std::ostream* out)
{
    *out << c.name;
}

class BandPower : public testing::TestWithParam<BandCase> {};

TEST_P(BandPower, MatchesThePrintedDigits)
{
    const BandCase& c = GetParam();
    const SpectrumStatistics s = bandPowerAt(c.bandwidth);
    EXPECT_EQ(s.halfBandSteps, c.halfBandSteps);
    EXPECT_EQ(printed("%.2f", s.inBandFraction * 100.0), c.inBandPercent);
    EXPECT_EQ(printed("%.3f", s.inBandFractionDb), c.inBandFractionDb);
    EXPECT_EQ(printed("%.3f", s.outOfBandFractionDb), c.outOfBandFractionDb);
    EXPECT_EQ(printed("%.2f", s.inBandPowerDbm), c.inBandPowerDbm);
    EXPECT_EQ(printed("%.2f", s.outOfBandPowerDbm), c.outOfBandPowerDbm);

    EXPECT_LT(s.inBandPowerDbm, s.signalPowerDbm);
    EXPECT_LT(s.outOfBandPowerDbm, s.signalPowerDbm);
}

INSTANTIATE_TEST_SUITE_P(
    SixBandwidths, BandPower,
    testing::Values(
        BandCase{"initial", 1.0, 90, "77.37", "-1.114", "-6.453", "-51.11", "-56.45"},
        BandCase{"wholeMainLobe", 2.0, 180, "90.28", "-0.444", "-10.125", "-50.44", "-60.12"},
        BandCase{"half", 0.5, 45, "46.74", "-3.303", "-2.736", "-53.30", "-52.74"},
        BandCase{"narrowest", 1.0 / 18.0, 5, "5.55", "-12.556", "-0.248", "-62.56", "-50.25"},
        BandCase{"seventeenStepsDown", 0.05555555555555525, 4, "4.44", "-13.524", "-0.197",
                 "-63.52", "-50.20"},
        BandCase{"widest", 12.0, 1080, "98.31", "-0.074", "-17.733", "-50.07", "-67.73"}),
    [](const testing::TestParamInfo<BandCase>& caseInfo) { return caseInfo.param.name; });

// The share of the BPSK signal's power inside +-B/2 against the whole,
// worked out here: sinc^2(pi f / 10 MHz) integrated up to the band's edge,
// which the model takes at the whole degree below B/2, over pi/2, the
// integral to infinity. The model's one-degree midpoint sums differ from it
// by under 1e-5 each, and its total misses the tail beyond 1,800,000
// degrees, about 1 / (2 x its end in radians): the bounds below.
class BandFractions : public testing::TestWithParam<double> {};

TEST_P(BandFractions, AreTheSincSquaredIntegralInsideTheBandOverTheWhole)
{
    const double bandwidth = GetParam();
    const SpectrumStatistics s = bandPowerAt(bandwidth);
    const int edgeDegrees = static_cast<int>(std::floor(bandwidth * 90.0));
    const double edge = edgeDegrees * kPi / 180.0;
    const double inBand = sincSquaredIntegral(edge);
    const double tail = 1.0 / (2.0 * (edgeDegrees + 1800000) * kPi / 180.0);

    EXPECT_NEAR(s.inBandIntegral, inBand, 1e-5);
    EXPECT_NEAR(s.outOfBandIntegral + tail, kPi / 2.0 - inBand, 1e-5);
    EXPECT_NEAR(s.inBandFraction, inBand / (kPi / 2.0), 2e-5);
    EXPECT_NEAR(s.outOfBandFraction, 1.0 - inBand / (kPi / 2.0), 2e-5);
}

// The documented rows, and bands whose edge falls between the lobes' ends.
INSTANTIATE_TEST_SUITE_P(Bandwidths, BandFractions,
                         testing::Values(1.0, 2.0, 0.5, 1.0 / 18.0, 0.05555555555555525, 12.0, 0.3,
                                         3.7, 7.3888888888888));

TEST(BandPower, InitialIntegralsFallShortOfHalfPiByTheTail)
{
    const SpectrumStatistics s = bandPowerAt(1.0);
    EXPECT_NEAR(s.inBandIntegral, 1.21532, 0.000005);
    EXPECT_NEAR(s.outOfBandIntegral, 0.35546, 0.000005);
    const double shortfall = 1.5707963267948966 - (s.inBandIntegral + s.outOfBandIntegral);
    EXPECT_GT(shortfall, 0.0);
    EXPECT_LT(shortfall, 2e-5);
}

// The four-wide sum is a speed path: the same bits as the plain one for
// every half band a drawing can have, from no step to past the widest band
// the keys reach (120.6 MHz, 1085 steps).
TEST(OutOfBandSum, FourWideGivesThePlainSumsBits)
{
    if (!fourWideSumRuns())
        GTEST_SKIP() << "the four-wide sum is not built here, or this processor lacks AVX2";
    int differing = 0;
    for (int steps = 0; steps <= 1100; ++steps) {
        const double plain = outOfBandSum(steps);
        const double fourWide = outOfBandSumFourWide(steps);
        if (std::memcmp(&plain, &fourWide, sizeof plain) != 0 && ++differing <= 5)
            ADD_FAILURE() << steps << " steps: " << printed("%a", fourWide) << " against "
                          << printed("%a", plain);
    }
    EXPECT_EQ(differing, 0);
}

TEST(BandPower, SignalToNoiseIsInBandPowerOverInBandNoise)
{
    ModelParameters parameters;
    SpectrumStatistics s;
    computeDisplayRange(parameters, s);
    s.noiseInBandDbm = -89.39;
    computeBandPower(s);
    EXPECT_EQ(printed("%.2f", s.snrDb), "38.28");  // -51.114 + 89.39
}

TEST(DipoleGain, HalfWaveDipoleAtEveryDrawing)
{
    SpectrumStatistics s;
    computeDipoleGain(s);
    EXPECT_EQ(printed("%5.3f", s.dipoleGainDbi), "2.154");
    EXPECT_EQ(printed("%8.6f", s.dipoleGain), "1.642054");
}

}  // namespace
