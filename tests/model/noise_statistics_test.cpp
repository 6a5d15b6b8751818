#include "scripted_random_source.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the noise statistics of one drawing on a scripted sequence.
SpectrumStatistics sampleScripted(std::vector<int> script, double noiseDensity = 2e-19,
                                  double bandwidth = 1.0)
{
    ModelParameters parameters;
    parameters.noiseDensity = noiseDensity;
    parameters.bandwidth = bandwidth;
    SpectrumStatistics statistics;
    computeDisplayRange(parameters, statistics);
    ScriptedRandomSource random(std::move(script));
    sampleNoise(parameters, random, statistics);
    return statistics;
}

double dbm(double watts)
{
    return 10.0 * std::log10(watts) + 30.0;
}

TEST(NoiseStatistics, HandWorkedSumsOverFourLevels)
{
    // r = 0, 1, 2 and 999 each a quarter of the time, scale 2e-12 W:
    // x = -2e-15, 0, 2e-15 and 1.996e-12 W.
    const SpectrumStatistics s = sampleScripted({0, 1, 2, 999});
    const double meanSquare = (4e-30 + 0.0 + 4e-30 + 1.996e-12 * 1.996e-12) / 4.0;
    const double meanLinear = (-2e-15 + 0.0 + 2e-15 + 1.996e-12) / 4.0;
    const double meanLevel = (-120.0 + -120.0 + dbm(2e-15) + dbm(1.996e-12)) / 4.0;

    EXPECT_NEAR(s.noiseRmsWatts, std::sqrt(meanSquare), 1e-24);
    EXPECT_NEAR(s.noiseMeanLinWatts, meanLinear, 1e-24);
    EXPECT_NEAR(s.noiseMeanLogDbm, meanLevel, 1e-9);
    EXPECT_DOUBLE_EQ(s.noiseMaxWatts, 1.996e-12);
    EXPECT_NEAR(s.noiseMaxDbm, -87.0, 0.01);  // 0.009 dB under the scale
    EXPECT_NEAR(s.noiseEffDbm, dbm(std::sqrt(meanSquare)), 1e-9);
    EXPECT_NEAR(s.noiseInBandDbm, s.noiseEffDbm, 1e-12);  // bandwidth 1.0
    EXPECT_NEAR(s.effToMaxDb, s.noiseEffDbm - s.noiseMaxDbm, 1e-12);
    EXPECT_NEAR(s.linToEffDb, 10.0 * std::log10(meanLinear / std::sqrt(meanSquare)), 1e-9);
    EXPECT_NEAR(s.logToEffDb, meanLevel - s.noiseEffDbm, 1e-9);
}

TEST(NoiseStatistics, NegativeAndZeroSamplesNeverBecomeTheMaximum)
{
    // r = 0 is the one negative level: it lowers the linear sum, adds its
    // square, reads -120 dBm. r = 1 is exactly zero. Neither beats the
    // starting maximum of 0. Values past 999 wrap modulo 1000.
    const SpectrumStatistics s = sampleScripted({1000, 1});
    EXPECT_EQ(s.noiseMaxWatts, 0.0);
    EXPECT_DOUBLE_EQ(s.noiseMeanLinWatts, -2e-15 / 2.0);
    EXPECT_DOUBLE_EQ(s.noiseRmsWatts, std::sqrt(4e-30 / 2.0));
    EXPECT_EQ(s.noiseMeanLogDbm, -120.0);
}

struct FloorCase {
    double noiseDensity;
    int r;
    bool atFloor;
};

class NoiseLevelFloor : public testing::TestWithParam<FloorCase> {};

TEST_P(NoiseLevelFloor, OneFemtowattOrLessReadsMinus120)
{
    const FloorCase& c = GetParam();
    const SpectrumStatistics s = sampleScripted({c.r}, c.noiseDensity);
    const double x = (c.r - 1) / 1000.0 * c.noiseDensity * 1e7;
    if (c.atFloor)
        EXPECT_EQ(s.noiseMeanLogDbm, -120.0);
    else
        EXPECT_NEAR(s.noiseMeanLogDbm, dbm(x), 1e-9);
}

// At the lowest density every r up to 26 lies at or under 1 fW; at the
// initial density only r = 0 and r = 1 do.
INSTANTIATE_TEST_SUITE_P(LowestAndInitialDensity, NoiseLevelFloor,
                         testing::Values(FloorCase{3.98e-21, 0, true}, FloorCase{3.98e-21, 1, true},
                                         FloorCase{3.98e-21, 26, true},
                                         FloorCase{3.98e-21, 27, false}, FloorCase{2e-19, 1, true},
                                         FloorCase{2e-19, 2, false}));

TEST(NoiseStatistics, InBandNoiseScalesWithTheBandwidth)
{
    const SpectrumStatistics narrow = sampleScripted({5, 500, 998}, 2e-19, 1.0 / 18.0);
    const SpectrumStatistics wide = sampleScripted({5, 500, 998}, 2e-19, 12.0);
    EXPECT_NEAR(narrow.noiseInBandDbm - narrow.noiseEffDbm, -12.55, 0.005);
    EXPECT_NEAR(wide.noiseInBandDbm - wide.noiseEffDbm, 10.79, 0.005);
}

TEST(NoiseStatistics, TakesExactlyOneMillionDraws)
{
    ModelParameters parameters;
    ScriptedRandomSource random({3, 141, 592, 653});
    computeStatistics(parameters, random);
    EXPECT_EQ(random.drawCount(), 1000000);
    computeStatistics(parameters, random);
    EXPECT_EQ(random.drawCount(), 2000000);
}

TEST(NoiseStatistics, EvenlySpreadDrawsGiveTheExpectedReadings)
{
    // Every residue equally often: the readings the panel shows at start.
    std::vector<int> everyResidue(1000);
    for (int r = 0; r < 1000; ++r)
        everyResidue[r] = r;
    const SpectrumStatistics s = sampleScripted(everyResidue);
    EXPECT_NEAR(s.noiseEffDbm, -89.39, 0.01);
    EXPECT_NEAR(s.noiseMaxDbm, -87.00, 0.01);
    EXPECT_NEAR(s.noiseMeanLinDbm, -90.01, 0.01);
    EXPECT_NEAR(s.effToMaxDb, -2.39, 0.01);
    EXPECT_NEAR(s.linToEffDb, -0.63, 0.01);
}

}  // namespace
