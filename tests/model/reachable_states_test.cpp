/*
 * Drives the model through parameter states that its step and toggle operations can produce, and
 * requires every listed statistic to come out finite. Combinations of the bounds, two bandwidths
 * lying just past a bound and a long pseudo-random walk supply the states. All three tests hand
 * them to one helper, which computes the full statistics from a seeded source, so a failing state
 * can be run again with the same draws.
 */
#include "model_constants.h"
#include "parameter_corners.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Pointers to members let one loop test all these doubles; a new figure is covered only once it is
// added here. The integer halfBandSteps cannot be listed and has its own check.
constexpr double SpectrumStatistics::*kAllFigures[] = {
    &SpectrumStatistics::signalPowerDbm,      &SpectrumStatistics::scaleTopDbm,
    &SpectrumStatistics::scaleBottomDbm,      &SpectrumStatistics::halfBandDegrees,
    &SpectrumStatistics::halfBandRadians,     &SpectrumStatistics::noiseScaleWatts,
    &SpectrumStatistics::noiseRmsWatts,       &SpectrumStatistics::noiseMaxWatts,
    &SpectrumStatistics::noiseMeanLinWatts,   &SpectrumStatistics::noiseMeanLogDbm,
    &SpectrumStatistics::noiseEffDbm,         &SpectrumStatistics::noiseMaxDbm,
    &SpectrumStatistics::noiseMeanLinDbm,     &SpectrumStatistics::effToMaxDb,
    &SpectrumStatistics::linToEffDb,          &SpectrumStatistics::logToEffDb,
    &SpectrumStatistics::noiseInBandDbm,      &SpectrumStatistics::inBandIntegral,
    &SpectrumStatistics::outOfBandIntegral,   &SpectrumStatistics::inBandFraction,
    &SpectrumStatistics::outOfBandFraction,   &SpectrumStatistics::inBandFractionDb,
    &SpectrumStatistics::outOfBandFractionDb, &SpectrumStatistics::inBandPowerDbm,
    &SpectrumStatistics::outOfBandPowerDbm,   &SpectrumStatistics::snrDb,
    &SpectrumStatistics::dipoleGain,          &SpectrumStatistics::dipoleGainDbi,
};

// Finite rules out both NaN and the infinities, such as the minus infinity that log10 gives for a
// zero power or fraction.
void expectEveryFigureFinite(const ModelParameters& parameters, unsigned seed)
{
    SeededRandomSource random(seed);
    const SpectrumStatistics statistics = computeStatistics(parameters, random);
    for (double SpectrumStatistics::*figure : kAllFigures)
        EXPECT_TRUE(std::isfinite(statistics.*figure))
            << "figure #" << (&figure - kAllFigures) << " at A=" << parameters.amplitude
            << " No=" << parameters.noiseDensity << " B=" << parameters.bandwidth
            << " auto=" << parameters.autoScale;
    // Zero steps would mean a band without a single whole degree in it.
    EXPECT_GT(statistics.halfBandSteps, 0);
}

TEST(ReachableStates, EveryCornerGivesFiniteFigures)
{
    // The seed depends on the mask alone, so both auto-scale settings of a combination start from
    // the same seed.
    for (int mask = 0; mask < kBoundCombinationCount; ++mask)
        for (int autoScale : {0, 1})
            expectEveryFigureFinite(boundCombination(mask, autoScale, 1).parameters(), 17u + mask);
}

// Bandwidth is compared with its bound before it steps, so it can come to rest slightly beyond
// one. A further step in the same direction would store the bound itself, 1/18 or 12.
TEST(ReachableStates, BandwidthJustPastEitherBoundGivesFiniteFigures)
{
    ModelParameters p;
    for (int i = 0; i < 17; ++i)
        p.decreaseBandwidth();
    expectEveryFigureFinite(p, 3);  // 0.0555...25: four whole steps
    ModelParameters q;
    for (int i = 0; i < 199; ++i)
        q.increaseBandwidth();
    expectEveryFigureFinite(q, 4);  // 12.0555...: one step past the top
}

TEST(ReachableStates, ARandomWalkOfStepsStaysWithinTheBounds)
{
    // The fixed seed repeats the walk on a given standard library; another may map the same engine
    // output to different picks.
    std::mt19937 walk(20261217);
    std::uniform_int_distribution<int> pick(0, 7);
    ModelParameters p;
    for (int step = 1; step <= 20000; ++step) {
        switch (pick(walk)) {
        case 0:
            p.increaseAmplitude();
            break;
        case 1:
            p.decreaseAmplitude();
            break;
        case 2:
            p.increaseNoise();
            break;
        case 3:
            p.decreaseNoise();
            break;
        case 4:
            p.increaseBandwidth();
            break;
        case 5:
            p.decreaseBandwidth();
            break;
        case 6:
            p.toggleAutoScale();
            break;
        default:
            p.toggleDynamic();
            break;
        }
        // ASSERT ends the walk at the first state out of range, before later steps can hide which
        // operation led there.
        ASSERT_GE(p.amplitude, 3.16e-05);
        ASSERT_LE(p.amplitude, 0.316);
        ASSERT_GE(p.noiseDensity, 3.98e-21);
        ASSERT_LE(p.noiseDensity, 1e-13);
        ASSERT_GE(p.bandwidth, 0.05555555555555525 - 1e-17);
        // One step of 1/18 above 12, since an increase from just under 12 is still allowed.
        ASSERT_LE(p.bandwidth, 12.055555555555556);
        ASSERT_TRUE(p.passCount == model::kPassCountStatic ||
                    p.passCount == model::kPassCountDynamic);
        ASSERT_TRUE(p.autoScale == 0 || p.autoScale == 1);
        // Each full computation takes a million draws, so only every 2000th state gets one, ten in
        // all.
        if (step % 2000 == 0)
            expectEveryFigureFinite(p, step);
    }
}

}  // namespace
