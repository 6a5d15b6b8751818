/*
 * Computes the statistics of one parameter set twice, by computeStatistics and by
 * computeStatisticsDirect, and requires the same results. Each computation has its own generator
 * started from the same seed, so the noise behind the figures is the same as long as both take
 * their draws alike. The table of printed fields drives the comparison, and the instantiation at
 * the end supplies the parameter sets.
 */
#include "direct_statistics.h"
#include "printed.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pointer to member lets one loop read the same figure from both results. The factor scales a
// figure for printing only: 0.7737 times 100 prints as 77.37.
struct PrintedField {
    const char* name;
    const char* format;
    double SpectrumStatistics::*field;
    double factor;
};

// Every figure the panel prints, in the panel's own format.
const PrintedField kPrintedFields[] = {
    {"Pe", "%6.2f", &SpectrumStatistics::signalPowerDbm, 1},
    {"Ref", "%5.1f", &SpectrumStatistics::scaleTopDbm, 1},
    {"inBandDb", "%5.2f", &SpectrumStatistics::inBandFractionDb, 1},
    {"inBandPercent", "%4.2f", &SpectrumStatistics::inBandFraction, 100},
    {"outOfBandDb", "%5.2f", &SpectrumStatistics::outOfBandFractionDb, 1},
    {"outOfBandPercent", "%4.2f", &SpectrumStatistics::outOfBandFraction, 100},
    {"NeB", "%6.2f", &SpectrumStatistics::noiseInBandDbm, 1},
    {"PeB", "%6.2f", &SpectrumStatistics::inBandPowerDbm, 1},
    {"Post", "%6.2f", &SpectrumStatistics::outOfBandPowerDbm, 1},
    {"SN", "%6.2f", &SpectrumStatistics::snrDb, 1},
    {"dipoleDbi", "%5.3f", &SpectrumStatistics::dipoleGainDbi, 1},
    {"dipole", "%8.6f", &SpectrumStatistics::dipoleGain, 1},
    {"Neff", "%6.2f", &SpectrumStatistics::noiseEffDbm, 1},
    {"Nmax", "%6.2f", &SpectrumStatistics::noiseMaxDbm, 1},
    {"effToMax", "%6.2f", &SpectrumStatistics::effToMaxDb, 1},
    {"Nlin", "%6.2f", &SpectrumStatistics::noiseMeanLinDbm, 1},
    {"linToEff", "%6.2f", &SpectrumStatistics::linToEffDb, 1},
    {"Nlog", "%6.2f", &SpectrumStatistics::noiseMeanLogDbm, 1},
    {"logToEff", "%6.2f", &SpectrumStatistics::logToEffDb, 1},
};

struct State {
    std::string name;
    ModelParameters parameters;
};

// googletest finds this by argument-dependent lookup and shows the name when a case fails, not the
// bytes of the object.
void PrintTo(const State& c, std::ostream* out)
{
    *out << c.name;
}

ModelParameters state(double amplitude, double noiseDensity, double bandwidth, int autoScale)
{
    ModelParameters p;
    p.amplitude = amplitude;
    p.noiseDensity = noiseDensity;
    p.bandwidth = bandwidth;
    p.autoScale = autoScale;
    return p;
}

class StatisticsEquivalence : public testing::TestWithParam<State> {};

TEST_P(StatisticsEquivalence, FastFormPrintsWhatTheDirectLoopsPrint)
{
    const ModelParameters& parameters = GetParam().parameters;
    // Two generators are needed: on a shared one the second computation would start where the
    // first stopped and see other noise.
    SeededRandomSource fastRandom(2024);
    SeededRandomSource directRandom(2024);
    const SpectrumStatistics fast = computeStatistics(parameters, fastRandom);
    const SpectrumStatistics direct = computeStatisticsDirect(parameters, directRandom);

    for (const PrintedField& f : kPrintedFields) {
        // Neither check covers the other: two values 0.001 dB apart often print alike, and two
        // within 1e-9 can still round to different last digits.
        EXPECT_EQ(printed(f.format, fast.*f.field * f.factor),
                  printed(f.format, direct.*f.field * f.factor))
            << f.name;
        EXPECT_NEAR(fast.*f.field, direct.*f.field, 1e-9) << f.name;
    }
    // What the drawing takes from the display range without printing it.
    EXPECT_EQ(fast.scaleBottomDbm, direct.scaleBottomDbm);
    EXPECT_EQ(fast.halfBandSteps, direct.halfBandSteps);
    EXPECT_NEAR(fast.halfBandRadians, direct.halfBandRadians, 1e-12);
    EXPECT_EQ(fast.noiseScaleWatts, direct.noiseScaleWatts);
    // Both took the same number of draws: the generators are still in step.
    EXPECT_EQ(fastRandom.next(), directRandom.next());
}

// The generator at the end turns each name into part of a test name, so names must be unique and
// hold only letters, digits or underscores. The value of justUnderAnEighteenth times 18 is just
// below 1: truncation makes it 0, rounding 1.
INSTANTIATE_TEST_SUITE_P(
    States, StatisticsEquivalence,
    testing::Values(State{"initial", ModelParameters{}},
                    State{"autoScale", state(0.001, 2e-19, 1.0, 1)},
                    State{"allMinima", state(3.16e-05, 3.98e-21, 1.0 / 18.0, 0)},
                    State{"allMaxima", state(0.316, 1e-13, 12.055555555555522, 1)},
                    State{"justUnderAnEighteenth", state(0.001, 2e-19, 0.05555555555555525, 0)},
                    State{"halfBand", state(0.01, 1e-17, 0.5, 0)},
                    State{"wholeMainLobe", state(0.0001, 5e-20, 2.0, 1)},
                    State{"oddBandwidth", state(0.002, 3e-18, 7.3888888888888, 0)}),
    [](const testing::TestParamInfo<State>& caseInfo) { return caseInfo.param.name; });

}  // namespace
