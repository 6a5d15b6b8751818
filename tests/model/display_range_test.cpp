/*
 * Checks the figures computeDisplayRange derives from the parameters: signal level, scale ends,
 * half-band width and noise scale. A table of amplitudes runs through one parameterised test, with
 * the scale either fixed or automatic. Two plain tests then pin the band geometry, at the initial
 * bandwidth and around a whole degree.
 */
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RangeCase {
    // Also serves as the gtest case name, so it must be unique and purely alphanumeric.
    std::string name;
    double amplitude;
    int autoScale;
    double signalPowerDbm;
    double scaleTopDbm;
};

void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class DisplayRange : public testing::TestWithParam<RangeCase> {};

TEST_P(DisplayRange, FollowsTheSignalOnlyWithAutoScale)
{
    const RangeCase& c = GetParam();
    ModelParameters parameters;
    parameters.amplitude = c.amplitude;
    parameters.autoScale = c.autoScale;
    SpectrumStatistics statistics;
    computeDisplayRange(parameters, statistics);
    // The table rounds levels to three decimals, hence half a unit of the last: 0.316 gives 20
    // log10(0.316) + 10 = -0.00626, listed as -0.006.
    EXPECT_NEAR(statistics.signalPowerDbm, c.signalPowerDbm, 0.0005);
    // The automatic tops fit 10 * (floor((level - 1) / 10) + 2): -50 gives -6 and so -40, -49
    // gives -5 and so -30.
    EXPECT_EQ(statistics.scaleTopDbm, c.scaleTopDbm);
    EXPECT_EQ(statistics.scaleBottomDbm, c.scaleTopDbm - 60.0);
}

// 10^(k/20) mV is k amplitude steps up from the start.
INSTANTIATE_TEST_SUITE_P(
    States, DisplayRange,
    testing::Values(RangeCase{"initialFixed", 0.001, 0, -50.0, -40.0},
                    RangeCase{"initialAuto", 0.001, 1, -50.0, -40.0},  // floor(-5.1) = -6
                    RangeCase{"oneStepUpAuto", 0.0011220184543019636, 1, -49.0,
                              -30.0},  // floor(-5.0)
                    RangeCase{"tenStepsUpAuto", 0.0031622776601683794, 1, -40.0, -30.0},
                    RangeCase{"elevenStepsUpAuto", 0.0035481338923357554, 1, -39.0, -20.0},
                    RangeCase{"maximumAuto", 0.316, 1, -0.006, 10.0},
                    RangeCase{"maximumFixed", 0.316, 0, -0.006, -40.0},
                    RangeCase{"minimumAuto", 3.16e-05, 1, -80.006, -70.0},
                    RangeCase{"belowTheFloorAuto", 1e-9, 1, -120.0, -110.0}),
    [](const testing::TestParamInfo<RangeCase>& caseInfo) { return caseInfo.param.name; });

TEST(DisplayRange, InitialBandGeometryAndNoiseScale)
{
    ModelParameters parameters;
    SpectrumStatistics statistics;
    computeDisplayRange(parameters, statistics);
    EXPECT_EQ(statistics.halfBandDegrees, 90.0);
    EXPECT_EQ(statistics.halfBandSteps, 90);
    EXPECT_EQ(statistics.halfBandRadians, 1.5707963267948966);
    EXPECT_DOUBLE_EQ(statistics.noiseScaleWatts, 2e-12);
}

TEST(DisplayRange, HalfBandStepsTruncateTowardZero)
{
    // Seventeen steps down from 1.0 leave the bandwidth just under 1/18.
    ModelParameters parameters;
    for (int i = 0; i < 17; ++i)
        parameters.decreaseBandwidth();
    SpectrumStatistics statistics;
    computeDisplayRange(parameters, statistics);
    // 0.05555555555555525 * 90 falls just short of 5, so truncation loses a degree that rounding
    // would keep.
    EXPECT_EQ(statistics.halfBandDegrees, 4.9999999999999725);
    EXPECT_EQ(statistics.halfBandSteps, 4);
    // The 18th decrease stores 1/18 itself, so this step down raises the count from 4 to 5.
    parameters.decreaseBandwidth();
    computeDisplayRange(parameters, statistics);
    EXPECT_EQ(statistics.halfBandSteps, 5);
}

}  // namespace
