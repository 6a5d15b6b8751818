/*
 * Checks how random draws become trace samples and what a whole pass leaves in the sampler and in
 * the peak markers. A pass takes 15 draws for each of the 1101 points, turns each into a level and
 * a height within the frame, and hands the last sample of a point to the markers. The sampler is
 * built from a finished display range, and the markers must be reset before the first pass, after
 * which they keep their best levels through later passes. Scripted draws give levels that can be
 * worked out by hand, and seeded draws compare the sampler with the single-sample functions.
 */
#include "page_geometry.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"
#include "trace_sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Takes no random source, so a generator made for a test is still at its first draw when the pass
// begins.
SpectrumStatistics displayRangeOf(const ModelParameters& parameters)
{
    SpectrumStatistics statistics;
    computeDisplayRange(parameters, statistics);
    return statistics;
}

struct SampledPass {
    TraceSampler trace;
    PeakMarkers markers;
};

// Suits a test of a single pass. Tests that follow the markers over several passes call samplePass
// themselves, because another reset would wipe what they compare.
void sampleOnePass(SampledPass& pass, RandomSource& random, double scaleBottomDbm)
{
    resetMarkers(pass.markers, scaleBottomDbm);
    pass.trace.samplePass(random, pass.markers);
}

TEST(TraceSamples, SampleLevelAddsOneOf50NoiseStepsToTheSignal)
{
    const double noiseWatts = 2e-12;
    struct Case {
        int draw;
        double signalWatts;
        double levelDbm;
    };
    // A draw r adds (r modulo 50 - 1) / 50 of the noise power: 49 adds 0.96 of it, 26 adds half,
    // and 0 takes 0.02 away, here 0.04e-12 W. A signal of 0.03e-12 W then falls below zero and
    // gets the floor of -120 dBm, while 0.05e-12 W leaves 1e-14 W, or -110 dBm.
    const Case cases[] = {
        {1, 1e-8, -50.0},                                   // r = 1 adds nothing
        {51, 1e-8, -50.0},                                  // only r modulo 50 counts
        {49, 0.0, 10.0 * std::log10(0.96 * 2e-12) + 30.0},  // the highest step
        {26, 0.0, 10.0 * std::log10(0.5 * 2e-12) + 30.0},
        {0, 0.0, -120.0},       // negative power
        {0, 0.03e-12, -120.0},  // below zero after the step
        {0, 0.05e-12, -110.0},  // 1e-14 W is above the floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_NEAR(traceSampleLevelDbm(c.draw, c.signalWatts, noiseWatts), c.levelDbm, 1e-9);
    }
}

TEST(TraceSamples, SampleYOffsetIsCappedToTheFrame)
{
    EXPECT_EQ(traceSampleYOffset(-50.0, -40.0, -100.0), 400);
    EXPECT_EQ(traceSampleYOffset(-100.0, -40.0, -100.0), 0);  // at the bottom: not above it
    EXPECT_EQ(traceSampleYOffset(-99.99, -40.0, -100.0), 0);  // rounds to 0
    EXPECT_EQ(traceSampleYOffset(-99.9, -40.0, -100.0), 1);
    // Without the cap this level would land at 8 * (-120 + 100) = -160, below the frame, and
    // -0.006 dBm at 800, far above its top of 480.
    EXPECT_EQ(traceSampleYOffset(-120.0, -40.0, -100.0), 0);
    EXPECT_EQ(traceSampleYOffset(-40.0, -40.0, -100.0), 480);
    EXPECT_EQ(traceSampleYOffset(-0.006, -40.0, -100.0), 480);  // above the top
}

TEST(TraceSamples, DefaultStateCarrierSitsAtMinus50DbmAndNullsOnTheBottomEdge)
{
    const ModelParameters parameters;
    const SpectrumStatistics statistics = displayRangeOf(parameters);
    SampledPass pass{TraceSampler(parameters, statistics), {}};
    // A point takes 15 draws, an odd number, so the script's phase flips from point to point: even
    // points begin and end on r = 0, odd points on r = 1.
    ScriptedRandomSource random({0, 1});  // r = 0 and r = 1 in turn
    sampleOnePass(pass, random, statistics.scaleBottomDbm);

    // 1101 points times 15 samples.
    EXPECT_EQ(random.drawCount(), 16515);
    EXPECT_EQ(pass.trace.pointXOffset(810), 589);
    for (int sample = 0; sample < 15; ++sample)
        EXPECT_EQ(page::yOffsetToY(pass.trace.pointYOffsets(810)[sample]), 220) << sample;

    // These points lie at multiples of 180 degrees from the carrier, where the signal vanishes.
    // Draws of 0 and 1 add no power, so the samples stay below the scale bottom.
    for (int null : {90, 270, 450, 630, 990}) {
        SCOPED_TRACE(null);
        for (int sample = 0; sample < 15; ++sample)
            EXPECT_EQ(pass.trace.pointYOffsets(null)[sample], 0);
    }
    EXPECT_EQ(page::xOffsetToX(pass.trace.pointXOffset(1100)), 850);

    // Point 810's last sample is the 15th draw of the point: r = 0 there
    // takes a little off -50 dBm, which still rounds to y = 220.
    EXPECT_NEAR(pass.markers.peak.levelDbm, -50.0, 0.001);
    EXPECT_EQ(pass.markers.peak.yOffset, 400);
}

TEST(TraceSamples, DrawsAreTakenInPointOrderThenSampleOrder)
{
    const ModelParameters parameters;
    const SpectrumStatistics statistics = displayRangeOf(parameters);
    // One entry for each draw of the pass. A draw of 1 adds no noise, so only the two entries
    // changed below can make a sample differ from the plain signal.
    std::vector<int> script(page::kTraceDrawsPerPass, 1);
    const int carrierLastDraw = 810 * 15 + 14;
    script[carrierLastDraw] = 49;
    // Markers fed the 14th sample by mistake would show a peak slightly under -50 dBm, not
    // slightly over it.
    script[carrierLastDraw - 1] = 0;
    SampledPass pass{TraceSampler(parameters, statistics), {}};
    ScriptedRandomSource random(script);
    sampleOnePass(pass, random, statistics.scaleBottomDbm);

    const int* carrier = pass.trace.pointYOffsets(810);
    for (int sample = 0; sample < 13; ++sample)
        EXPECT_EQ(carrier[sample], 400);
    // The highest noise step lifts the carrier by only about 0.0008 dB, too little to change its
    // height of 400. The marker's exact level is what tells the samples apart.
    const double lastLevel = 10.0 * std::log10(1e-8 + 0.96 * 2e-12) + 30.0;
    EXPECT_DOUBLE_EQ(pass.markers.peak.levelDbm, lastLevel);  // the markers see the 15th
    EXPECT_EQ(carrier[14], page::levelToYOffset(lastLevel, -40.0));
}

TEST(TraceSamples, SignalAboveTheScaleTopIsDrawnOnTheTopEdge)
{
    ModelParameters parameters;
    parameters.amplitude = 0.316;  // -0.006 dBm against a fixed top of -40 dBm
    const SpectrumStatistics statistics = displayRangeOf(parameters);
    SampledPass pass{TraceSampler(parameters, statistics), {}};
    ScriptedRandomSource random({1});
    sampleOnePass(pass, random, statistics.scaleBottomDbm);
    EXPECT_EQ(page::yOffsetToY(pass.trace.pointYOffsets(810)[0]), 140);
    // Only the height is capped: the marker stands on the top edge but keeps the true level for
    // the texts.
    EXPECT_EQ(pass.markers.peak.yOffset, 480);
    EXPECT_NEAR(pass.markers.peak.levelDbm, -0.006, 0.001);
}

TEST(TraceSamples, BandEdgeMarkersKeepTheirPlaceThroughALaterQuieterPass)
{
    const ModelParameters parameters;
    const SpectrumStatistics statistics = displayRangeOf(parameters);
    SampledPass pass{TraceSampler(parameters, statistics), {}};
    resetMarkers(pass.markers, statistics.scaleBottomDbm);

    // A draw of 49 is the highest noise step and the later draw of 1 adds nothing, so no point of
    // the second pass can beat its own level from the first.
    ScriptedRandomSource loud({49});
    pass.trace.samplePass(loud, pass.markers);
    // A copy, because the next pass updates the same markers in place.
    const PeakMarkers afterLoudPass = pass.markers;
    EXPECT_EQ(afterLoudPass.lowerBandEdge.xOffset, 524);
    EXPECT_EQ(afterLoudPass.upperBandEdge.xOffset, 655);

    ScriptedRandomSource quiet({1});
    pass.trace.samplePass(quiet, pass.markers);
    for (auto marker : {&PeakMarkers::peak, &PeakMarkers::lowerBandEdge,
                        &PeakMarkers::upperBandEdge, &PeakMarkers::leftSideLobe}) {
        EXPECT_EQ((pass.markers.*marker).xOffset, (afterLoudPass.*marker).xOffset);
        EXPECT_EQ((pass.markers.*marker).yOffset, (afterLoudPass.*marker).yOffset);
        EXPECT_EQ((pass.markers.*marker).levelDbm, (afterLoudPass.*marker).levelDbm);
    }
    // The quiet pass changes no marker but still takes its full number of draws.
    EXPECT_EQ(quiet.drawCount(), 16515);
}

// Later passes reuse what earlier draws of the same noise step gave; every
// sample and every marker must still be what the draw gives on its own.
TEST(TraceSamples, PassesAfterTheFirstGiveWhatEachDrawGivesOnItsOwn)
{
    struct Case {
        double amplitudeVolts;
        int autoScale;
    };
    // A carrier inside the fixed scale, one above its top so that the cap applies, and one at
    // about -16 dBm with the scale following the signal.
    const Case cases[] = {{0.001, 0}, {0.316, 0}, {0.05, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amplitudeVolts);
        ModelParameters parameters;
        parameters.amplitude = c.amplitudeVolts;
        parameters.autoScale = c.autoScale;
        const SpectrumStatistics statistics = displayRangeOf(parameters);

        SampledPass pass{TraceSampler(parameters, statistics), {}};
        PeakMarkers expectedMarkers;
        resetMarkers(pass.markers, statistics.scaleBottomDbm);
        resetMarkers(expectedMarkers, statistics.scaleBottomDbm);
        SeededRandomSource random(7);
        // The same seed in a second generator replays the draws, so the loops below must take them
        // in the sampler's order, point by point and sample by sample.
        SeededRandomSource sameDraws(7);

        int differingSamples = 0;
        // Four passes give each point 60 draws, and there are only 50 noise steps, so every point
        // is sure to meet some step again.
        for (int passNumber = 0; passNumber < 4; ++passNumber) {
            pass.trace.samplePass(random, pass.markers);
            for (int point = 0; point < page::kTracePointCount; ++point) {
                const double angle = page::pointAngleRadians(point);
                const double signalWatts = traceSignalWatts(angle, parameters.amplitude);
                // Declared outside the sample loop so that the values of the 15th sample are still
                // there for updateMarkers.
                double levelDbm = 0;
                int yOffset = 0;
                for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample) {
                    levelDbm = traceSampleLevelDbm(sameDraws.next(), signalWatts,
                                                   statistics.noiseScaleWatts);
                    yOffset = traceSampleYOffset(levelDbm, statistics.scaleTopDbm,
                                                 statistics.scaleBottomDbm);
                    // Counted rather than checked one by one, so a fault gives a single failure
                    // with its extent, not up to 66060 of them.
                    differingSamples += pass.trace.pointYOffsets(point)[sample] != yOffset;
                }
                updateMarkers(expectedMarkers, statistics.halfBandRadians, angle,
                              page::pointToXOffset(point), levelDbm, yOffset);
            }
            for (auto marker : {&PeakMarkers::peak, &PeakMarkers::lowerBandEdge,
                                &PeakMarkers::upperBandEdge, &PeakMarkers::leftSideLobe}) {
                // The comparison is exact, so a reused level must equal the freshly computed one
                // to the last bit. The markers are not reset between passes, and both sets carry
                // their best levels forward.
                EXPECT_EQ((pass.markers.*marker).levelDbm, (expectedMarkers.*marker).levelDbm);
                EXPECT_EQ((pass.markers.*marker).xOffset, (expectedMarkers.*marker).xOffset);
                EXPECT_EQ((pass.markers.*marker).yOffset, (expectedMarkers.*marker).yOffset);
            }
        }
        EXPECT_EQ(differingSamples, 0);
    }
}

}  // namespace
