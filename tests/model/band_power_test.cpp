#include "printed.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

    EXPECT_NEAR(s.inBandFraction + s.outOfBandFraction, 1.0, 1e-15);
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

TEST(BandPower, InitialIntegralsFallShortOfHalfPiByTheTail)
{
    const SpectrumStatistics s = bandPowerAt(1.0);
    EXPECT_NEAR(s.inBandIntegral, 1.21532, 0.000005);
    EXPECT_NEAR(s.outOfBandIntegral, 0.35546, 0.000005);
    const double shortfall = 1.5707963267948966 - (s.inBandIntegral + s.outOfBandIntegral);
    EXPECT_GT(shortfall, 0.0);
    EXPECT_LT(shortfall, 2e-5);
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
