#include "model_constants.h"
#include "model_parameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct StepCase {
    std::string name;
    void (ModelParameters::*operation)();
    int steps;
    double ModelParameters::*field;
    double expected;
    // To the bit: a stored bound, or a bandwidth reached by additions.
    bool exact = false;
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParameterSteps : public testing::TestWithParam<StepCase> {};

TEST_P(ParameterSteps, ReachTheExpectedValue)
{
    const StepCase& c = GetParam();
    ModelParameters parameters;
    for (int i = 0; i < c.steps; ++i)
        (parameters.*c.operation)();
    // Forty-odd multiplications by pow(10, 0.05) drift by a few units in
    // the last place; the bounds themselves are stored literals, and the
    // bandwidth steps add, the same on every machine.
    if (c.exact)
        EXPECT_EQ(parameters.*c.field, c.expected) << c.name;
    else
        EXPECT_NEAR(parameters.*c.field, c.expected, c.expected * 1e-12) << c.name;
}

constexpr double kEighteenth = 1.0 / 18.0;

INSTANTIATE_TEST_SUITE_P(
    AtAndPastBounds, ParameterSteps,
    testing::Values(
        // The 49th amplitude step stays below the cap, the 50th computes
        // 0.3162... and stores 0.316.
        StepCase{"amp+49", &ModelParameters::increaseAmplitude, 49, &ModelParameters::amplitude,
                 0.28183829312644537},
        StepCase{"amp+50", &ModelParameters::increaseAmplitude, 50, &ModelParameters::amplitude,
                 0.316, true},
        StepCase{"amp+80", &ModelParameters::increaseAmplitude, 80, &ModelParameters::amplitude,
                 0.316, true},
        // The 30th decrease gives 3.1623e-05, above the floor; the 31st clamps.
        StepCase{"amp-30", &ModelParameters::decreaseAmplitude, 30, &ModelParameters::amplitude,
                 3.1622776601683748e-05},
        StepCase{"amp-31", &ModelParameters::decreaseAmplitude, 31, &ModelParameters::amplitude,
                 3.16e-05, true},
        StepCase{"amp-60", &ModelParameters::decreaseAmplitude, 60, &ModelParameters::amplitude,
                 3.16e-05, true},
        // The 17th noise decrease computes 3.99e-21, below the 4e-21 test,
        // and stores 3.98e-21; so does every further one.
        StepCase{"noise-16", &ModelParameters::decreaseNoise, 16, &ModelParameters::noiseDensity,
                 5.0237728630191596e-21},
        StepCase{"noise-17", &ModelParameters::decreaseNoise, 17, &ModelParameters::noiseDensity,
                 3.98e-21, true},
        StepCase{"noise-18", &ModelParameters::decreaseNoise, 18, &ModelParameters::noiseDensity,
                 3.98e-21, true},
        StepCase{"noise+56", &ModelParameters::increaseNoise, 56, &ModelParameters::noiseDensity,
                 7.9621434110699399e-14},
        StepCase{"noise+57", &ModelParameters::increaseNoise, 57, &ModelParameters::noiseDensity,
                 1e-13, true},
        // Bandwidth tests before it steps: 17 decreases land just below
        // 1/18, the 18th stores 1/18; 198 increases stay below 12, the
        // 199th steps past it, the 200th stores 12.
        StepCase{"bw-17", &ModelParameters::decreaseBandwidth, 17, &ModelParameters::bandwidth,
                 0.05555555555555525, true},
        StepCase{"bw-18", &ModelParameters::decreaseBandwidth, 18, &ModelParameters::bandwidth,
                 kEighteenth, true},
        StepCase{"bw-19", &ModelParameters::decreaseBandwidth, 19, &ModelParameters::bandwidth,
                 kEighteenth, true},
        StepCase{"bw+198", &ModelParameters::increaseBandwidth, 198, &ModelParameters::bandwidth,
                 11.999999999999966, true},
        StepCase{"bw+199", &ModelParameters::increaseBandwidth, 199, &ModelParameters::bandwidth,
                 12.055555555555522, true},
        StepCase{"bw+200", &ModelParameters::increaseBandwidth, 200, &ModelParameters::bandwidth,
                 12.0, true},
        StepCase{"bw+201", &ModelParameters::increaseBandwidth, 201, &ModelParameters::bandwidth,
                 12.0, true}),
    [](const testing::TestParamInfo<StepCase>& caseInfo) {
        std::string name = caseInfo.param.name;
        for (char& c : name)
            if (c == '+')
                c = 'P';
            else if (c == '-')
                c = 'M';
        return name;
    });

TEST(ParameterSteps, DriftedBandwidthNeverStepsBelowItsBound)
{
    // 55 steps up and 73 down from 1.0 leave 1/18 plus rounding, and the
    // next step down would leave 1.4e-16: no whole degree in the band.
    ModelParameters parameters;
    for (int i = 0; i < 55; ++i)
        parameters.increaseBandwidth();
    for (int i = 0; i < 72; ++i)
        parameters.decreaseBandwidth();
    EXPECT_GT(parameters.bandwidth, 1.0 / 18.0);
    parameters.decreaseBandwidth();
    EXPECT_EQ(parameters.bandwidth, 1.0 / 18.0);
}

TEST(ParameterToggles, FlipBetweenTheirTwoValues)
{
    // Dynamic mode's passes per paint, as the help, the manual and the
    // command line's usage name them.
    EXPECT_EQ(model::kPassCountDynamic, 85);
    ModelParameters parameters;
    EXPECT_EQ(parameters.passCount, model::kPassCountStatic);
    EXPECT_FALSE(parameters.dynamic());
    EXPECT_EQ(parameters.autoScale, 0);
    parameters.toggleDynamic();
    parameters.toggleAutoScale();
    EXPECT_EQ(parameters.passCount, model::kPassCountDynamic);
    EXPECT_TRUE(parameters.dynamic());
    EXPECT_EQ(parameters.autoScale, 1);
    parameters.toggleDynamic();
    parameters.toggleAutoScale();
    EXPECT_EQ(parameters.passCount, model::kPassCountStatic);
    EXPECT_FALSE(parameters.dynamic());
    EXPECT_EQ(parameters.autoScale, 0);
}

TEST(ParameterToggles, AnyOtherFlagValueTurnsAutoScaleOn)
{
    ModelParameters parameters;
    parameters.autoScale = 7;
    parameters.toggleAutoScale();
    EXPECT_EQ(parameters.autoScale, 1);
}

}  // namespace
