/*
 * Checks the wording and the coordinates of the page's texts: the statistics panel, the title, the
 * axis labels and the peak lines. The layout functions return strings with positions, so the tests
 * compare them directly and draw nothing. Blanks count in these comparisons, because padding is
 * what keeps the columns of figures aligned. The panel tests take their figures from
 * sampleStatistics and so do not depend on random noise.
 */
#include "plot_frame_layout.h"
#include "frequency_tick_columns.h"
#include "page_text.h"
#include "panel_layout.h"
#include "peak_text_layout.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The default parameters' display range, plus figures of one drawing.
SpectrumStatistics sampleStatistics(const ModelParameters& parameters)
{
    SpectrumStatistics s;
    // Only this call follows the parameters. The figures assigned below stay the same whatever
    // amplitude or bandwidth a test sets.
    computeDisplayRange(parameters, s);
    // The band figures fit a signal of -50 dBm: 10 * log10(0.7737) is -1.114 dB, which gives
    // -51.114 dBm in the band, and that is 38.263 dB above the noise of -89.377 dBm.
    s.inBandFraction = 0.7737;
    s.inBandFractionDb = -1.114;
    s.outOfBandFraction = 0.2263;
    s.outOfBandFractionDb = -6.453;
    s.inBandPowerDbm = -51.114;
    s.outOfBandPowerDbm = -56.453;
    s.noiseInBandDbm = -89.377;
    s.snrDb = 38.263;
    s.dipoleGain = 1.6420539;
    s.dipoleGainDbi = 2.15393;
    s.noiseEffDbm = -89.378;
    s.noiseMaxDbm = -87.0;
    s.effToMaxDb = -2.39;
    s.noiseMeanLinDbm = -90.012;
    s.linToEffDb = -0.634;
    s.noiseMeanLogDbm = -91.38;
    s.logToEffDb = -2.003;
    return s;
}

TEST(FormatText, TextLongerThanItsBufferComesOutWhole)
{
    // The caption's 300 characters and the 13 after it make a result of 313, so a cut at any
    // shorter length shows.
    const std::string longCaption(300, 'x');
    EXPECT_EQ(formatText("%s = %5.2f dBm", longCaption.c_str(), -50.0),
              longCaption + " = -50.00 dBm");
    // The number is padded on the right to 200 columns, and the bar proves that the blanks before
    // it survived.
    EXPECT_EQ(formatText("%-200d|", 7), "7" + std::string(199, ' ') + "|");
}

TEST(PanelTexts, DefaultStateLinesAreExactAndInPlace)
{
    const ModelParameters parameters;
    const auto texts = statisticsPanelTexts(parameters, sampleStatistics(parameters));
    const PageText expected[] = {
        {"signal:", 28, 40},
        {"A =  1.00 mV (50.0 ohm), No = -157.0 dBm/Hz", 100, 40},
        {"Ref = -40.0 dBm, B =  10.0 MHz", 100, 55},
        {"razmerje:", 28, 70},
        {"P(+-B/2)/Ptot = -1.11 dB (77.37 %)", 100, 70},
        {"Post/Ptot     = -6.45 dB (22.63 %)", 100, 85},
        {"Ne(B) = -89.38 dBm", 440, 40},
        {"Pe    = -50.00 dBm", 440, 55},
        {"Pe(B) = -51.11 dBm", 440, 70},
        {"Post  = -56.45 dBm", 440, 85},
        {"S/N   =  38.26 dB", 440, 100},
        {"(G dipola)    = 2.154 dBi (1.642054)", 610, 40},
        {"Neff   = -89.38 dBm", 610, 55},
        {"Nmax   = -87.00 dBm (eff/max -2.39 dB)", 610, 70},
        {"<Nlin> = -90.01 dBm (lin/eff -0.63 dB)", 610, 85},
        {"<Nlog> = -91.38 dBm (log/eff -2.00 dB)", 610, 100},
    };
    // Stops the test on a wrong count, since the loop uses the same index for the expected array
    // and would run past its end.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x, expected[i].x);
        EXPECT_EQ(texts[i].y, expected[i].y);
    }
    const PageText title = pageTitle();
    EXPECT_EQ(title.text, "BPSK 10Mb/s signal with added white noise ");
    EXPECT_EQ(title.x, 28);
    EXPECT_EQ(title.y, 15);
}

TEST(PanelTexts, WideFiguresArePrintedWholeAndScaleFollowsAutoScale)
{
    ModelParameters parameters;
    parameters.amplitude = 0.316;
    parameters.autoScale = 1;
    // Bandwidth counts in units of 10 MHz, so 12.0556 prints as 120.6 MHz.
    parameters.bandwidth = 12.055555555555522;
    const auto texts = statisticsPanelTexts(parameters, sampleStatistics(parameters));
    // 316.00 needs one character more than the padded 1.00 of the default state, so the line grows
    // and no digit is lost.
    EXPECT_EQ(texts[1].text, "A = 316.00 mV (50.0 ohm), No = -157.0 dBm/Hz");
    EXPECT_EQ(texts[2].text, "Ref =  10.0 dBm, B = 120.6 MHz");
}

TEST(AxisLayout, FixedScaleHasThirteenGridLinesWithLabelsEvery10Db)
{
    const AxisLayout axes = layOutAxes(-40.0, -100.0);
    ASSERT_EQ(axes.levelLines.size(), 13u);
    for (std::size_t i = 0; i < axes.levelLines.size(); ++i) {
        const LevelGridLine& line = axes.levelLines[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(line.y, 620 - 40 * static_cast<int>(i));
        EXPECT_EQ(line.labelled, i % 2 == 0);
        if (line.labelled) {
            const std::string label = i == 0 ? "-100" : std::to_string(-100 + 5 * int(i));
            EXPECT_EQ(line.rightLabel.text, label);
            EXPECT_EQ(line.leftLabel.text, label);
            EXPECT_EQ(line.rightLabel.x, 860);
            EXPECT_EQ(line.leftLabel.x, 20);
            EXPECT_EQ(line.rightLabel.y, line.y - 7);
            EXPECT_EQ(line.leftLabel.y, line.y - 7);
        }
    }
}

TEST(AxisLayout, AutoScaleLabelsFollowTheScaleTop)
{
    const AxisLayout axes = layOutAxes(-10.0, -70.0);
    ASSERT_EQ(axes.levelLines.size(), 13u);
    EXPECT_EQ(axes.levelLines.front().leftLabel.text, "-70");
    EXPECT_EQ(axes.levelLines.back().leftLabel.text, "-10");
    EXPECT_EQ(axes.levelLines.back().y, 140);
    // Level labels are padded to three characters, so 10 gets a leading blank, while -100 takes
    // the four it needs.
    EXPECT_EQ(layOutAxes(10.0, -50.0).levelLines.back().rightLabel.text, " 10");
}

TEST(AxisLayout, FrequencyTicksEvery5MhzWithLabelsOnOddTicks)
{
    const AxisLayout axes = layOutAxes(-40.0, -100.0);
    ASSERT_EQ(axes.frequencyTicks.size(), std::size(kFrequencyTickColumns));
    std::vector<PageText> labels;
    for (std::size_t k = 0; k < axes.frequencyTicks.size(); ++k) {
        EXPECT_EQ(axes.frequencyTicks[k].x, kFrequencyTickColumns[k]);
        // Tick 9 stands at the carrier, 0 MHz. Counting back 5 MHz a tick, tick 1 is at -40 MHz,
        // which makes the odd ticks the multiples of 10 MHz.
        EXPECT_EQ(axes.frequencyTicks[k].labelled, k % 2 == 1);
        if (axes.frequencyTicks[k].labelled)
            labels.push_back(axes.frequencyTicks[k].label);
    }
    const PageText expected[] = {{"-40", 105, 628}, {"-30", 236, 628}, {"-20", 367, 628},
                                 {"-10", 498, 628}, {" 0", 629, 628},  {"10", 760, 628}};
    ASSERT_EQ(labels.size(), std::size(expected));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text);
        EXPECT_EQ(labels[i].x, expected[i].x);
        EXPECT_EQ(labels[i].y, expected[i].y);
    }
}

TEST(PeakTexts, SecondLineReportsTheLowerBandEdgeRelativeToThePeak)
{
    PeakMarkers markers;
    markers.peak = {-50.0, 589, 400};
    markers.lowerBandEdge = {-53.92, 524, 369};
    markers.upperBandEdge = {-61.5, 655, 308};  // must not be printed
    markers.leftSideLobe = {-63.254, 402, 294};
    // The width printed in the second line comes from halfBandDegrees and not from the marker's
    // column: 18 degrees make 1 MHz, so 90 degrees print as 5.000 and 1080 as 60.000. The dBc
    // figures are differences from the peak, as in -53.92 + 50.00 = -3.92.
    SpectrumStatistics statistics;
    statistics.halfBandDegrees = 90.0;
    const auto texts = peakTexts(markers, statistics);
    EXPECT_EQ(texts[0].text, "1 pk: -50.00 dBm");
    EXPECT_EQ(texts[1].text, "2 pk: -53.92 dBm ( -3.92 dBc) B = +-5.000MHz ");
    EXPECT_EQ(texts[2].text, "4 pk: -63.25 dBm (-13.25 dBc)");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].x, 60);
        EXPECT_EQ(texts[i].y, 150 + 15 * i);
    }

    statistics.halfBandDegrees = 1080.0;  // bandwidth 12
    EXPECT_EQ(peakTexts(markers, statistics)[1].text,
              "2 pk: -53.92 dBm ( -3.92 dBc) B = +-60.000MHz ");
}

}  // namespace
