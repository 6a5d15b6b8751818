// The page drawn into an SVG picture and read back: where texts, lines and
// markers land, with their colours and pen styles.

#include "plot_frame_layout.h"
#include "model_constants.h"
#include "page_geometry.h"
#include "page_rendering.h"
#include "panel_layout.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"
#include "svg_picture.h"

#include <gtest/gtest.h>

#include <wx/dcsvg.h>
#include <wx/font.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Renders the whole page to an SVG file with a seeded random source, reads the file back, and
// compares the texts, lines and rectangles with fixed page coordinates. The fixture first learns
// from a small probe picture how the SVG device writes pen styles and how high each font's ascent
// is; the lookup helpers depend on both. Expected levels come from a second run of the statistics
// with the same seed, so picture and expectation rest on the same draws. The tests then go through
// the default page, auto scale, band edges past the span, many passes, and a signal above the
// scale.
const std::string kBlack = "#000000";
const std::string kRed = "#FF0000";
const std::string kBlue = "#0000FF";
const std::string kLightGrey = "#C0C0C0";
// The side-lobe position, its -63.2 dBm level and its -13.2 dBc figure depend on the noise this
// seed gives, so another seed may need those expectations and tolerances measured again.
constexpr unsigned kSeed = 20230209;

// Holds the probed values shared by the whole suite and the helpers that search a picture by text,
// colour, pen style and position. The searches keep drawing order, which the tests rely on when
// they index into the results.
class SpectrumPageSvg : public testing::Test {
protected:
    // How the SVG device writes each pen style, and the fonts' ascents, so
    // the checks can speak of styles and of top-left text corners.
    static void SetUpTestSuite()
    {
        const std::string probeFile = processTempFile("pen_probe.svg");
        const wxPenStyle styles[] = {wxPENSTYLE_SOLID, wxPENSTYLE_DOT, wxPENSTYLE_SHORT_DASH,
                                     wxPENSTYLE_DOT_DASH};
        {
            // The device lives in its own block so that it is destroyed, and the probe file
            // completed, before the file is read back.
            wxSVGFileDC dc(probeFile, 100, 100);
            for (wxPenStyle style : styles) {
                dc.SetPen(wxPen(*wxBLACK, 1, style));
                // One line per style, in the order of the styles array, so path i of the probe
                // picture belongs to styles[i].
                dc.DrawLine(1, 2, 3, 4);
            }
            // The two sizes the page's texts are checked in: 9 points normal and 12 points bold. A
            // text in another size needs its font added here, or topOf throws on the lookup.
            for (int points : {9, 12}) {
                dc.SetFont(wxFont(points, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                                  points == 12 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL));
                wxCoord width = 0, height = 0, descent = 0;
                dc.GetTextExtent("Pe", &width, &height, &descent);
                // Text extent height includes the descent, so the difference is the distance from
                // the top of the text to its baseline.
                ascents_[points] = height - descent;
            }
        }
        const SvgPicture probe = readSvgPicture(probeFile);
        // A failed assertion leaves the function here, so the loop below never indexes styles with
        // a path that has no matching style.
        ASSERT_EQ(probe.paths.size(), std::size(styles));
        for (std::size_t i = 0; i < probe.paths.size(); ++i)
            dashArrays_[styles[i]] = probe.paths[i].dashArray;
        ASSERT_EQ(dashArrays_.size(), std::size(styles));
    }

    // Each call starts a new random source from the seed, so two renders of the same parameters
    // see the same draws. The number of draws taken is left in drawCount_, where the next render
    // in the same test overwrites it.
    SvgPicture render(const ModelParameters& parameters, SvgDrawing drawing = SvgDrawing::seen)
    {
        SeededRandomSource random(kSeed);
        const std::string file = processTempFile("spectrum_page.svg");
        renderPageToSvg(file, parameters, random, drawing);
        drawCount_ = random.drawCount();
        return readSvgPicture(file);
    }

    // The statistics the page computed: the same seed gives the same draws.
    static SpectrumStatistics statisticsOf(const ModelParameters& parameters)
    {
        // The page's own statistics must be computed from the first draws of its source for these
        // to match. If the page drew anything earlier, every level taken from here would be off.
        SeededRandomSource random(kSeed);
        return computeStatistics(parameters, random);
    }

    // SVG places text by its baseline while the page's layout speaks of top edges, so the ascent
    // of the text's font size is taken off. The size is cut to a whole number for the lookup, and
    // a size that was not probed throws.
    static int topOf(const SvgText& text)
    {
        return text.baselineY - ascents_.at(static_cast<int>(text.fontPoints));
    }

    // Compares the whole string, so trailing spaces count: the title and the "2 pk" line both end
    // in one.
    static std::vector<SvgText> textsReading(const SvgPicture& picture, const std::string& text)
    {
        std::vector<SvgText> found;
        std::copy_if(picture.texts.begin(), picture.texts.end(), std::back_inserter(found),
                     [&](const SvgText& t) { return t.text == text; });
        return found;
    }

    // The dash array is the only trace of a pen style in the picture, so the style is looked up as
    // the probe recorded it. A style outside the probed four throws. The stroke is compared as
    // text, hence the capital hex digits in the colour constants.
    static std::vector<SvgPath> pathsDrawnWith(const SvgPicture& picture, const std::string& stroke,
                                               wxPenStyle style)
    {
        std::vector<SvgPath> found;
        for (const SvgPath& path : picture.paths) {
            if (path.stroke == stroke && path.dashArray == dashArrays_.at(style))
                found.push_back(path);
        }
        return found;
    }

    // Direction counts: a line from (574, 620) to (574, 140) does not match one drawn downwards. A
    // path with more than two points never matches, even if it begins the same way.
    static bool isLine(const SvgPath& path, int x1, int y1, int x2, int y2)
    {
        return path.points.size() == 2 && path.points[0].x == x1 && path.points[0].y == y1 &&
               path.points[1].x == x2 && path.points[1].y == y2;
    }

    // Returns a count rather than a yes or no, so that a line drawn twice over itself is caught as
    // well as a missing one.
    static int countLines(const std::vector<SvgPath>& paths, int x1, int y1, int x2, int y2)
    {
        return static_cast<int>(std::count_if(paths.begin(), paths.end(), [&](const SvgPath& p) {
            return isLine(p, x1, y1, x2, y2);
        }));
    }

    // Exactly one text reading `text`, with its top-left corner at (x, y).
    static void expectTextAt(const SvgPicture& picture, const std::string& text, int x, int y,
                             const std::string& colour)
    {
        const std::vector<SvgText> found = textsReading(picture, text);
        // Leaves only this helper when it fails; the calling test goes on with its next check.
        ASSERT_EQ(found.size(), 1u) << '"' << text << '"';
        EXPECT_EQ(found[0].x, x) << text;
        EXPECT_EQ(topOf(found[0]), y) << text;
        EXPECT_EQ(found[0].fill, colour) << text;
    }

    // The texts reading `text` whose top edge is at `top`, in drawing order.
    static std::vector<SvgText> textsWithTopAt(const SvgPicture& picture, const std::string& text,
                                               int top)
    {
        std::vector<SvgText> found = textsReading(picture, text);
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const SvgText& t) { return topOf(t) != top; }),
                    found.end());
        return found;
    }

    // Every grid line, tick and label of the layout is drawn where the
    // layout puts it; the layout's own tests own the coordinates.
    static void expectAxesDrawn(const SvgPicture& picture, const AxisLayout& axes)
    {
        const std::vector<SvgPath> grid = pathsDrawnWith(picture, kLightGrey, wxPENSTYLE_DOT);
        // Three strokes per level: the long one across the frame, from 45 to 856, and a short one
        // on each side, from 47 to 50 and from 850 to 854.
        for (const LevelGridLine& line : axes.levelLines) {
            SCOPED_TRACE(line.y);
            EXPECT_EQ(countLines(grid, 45, line.y, 856, line.y), 1);
            EXPECT_EQ(countLines(grid, 47, line.y, 50, line.y), 1);
            EXPECT_EQ(countLines(grid, 850, line.y, 854, line.y), 1);
            if (!line.labelled)
                continue;
            // The right label is drawn first, then the left one.
            const std::vector<SvgText> labels =
                textsWithTopAt(picture, line.rightLabel.text, line.rightLabel.y);
            // Guards the two indexed reads below, and fails if the label's text stands a third
            // time at the same height.
            ASSERT_EQ(labels.size(), 2u) << line.rightLabel.text;
            EXPECT_EQ(labels[0].x, line.rightLabel.x);
            EXPECT_EQ(labels[1].x, line.leftLabel.x);
            EXPECT_EQ(line.leftLabel.y, line.rightLabel.y);
        }
        for (const FrequencyTick& tick : axes.frequencyTicks) {
            SCOPED_TRACE(tick.x);
            // Ticks are drawn upwards, from 626, six units below the frame's bottom edge at 620,
            // to its top edge at 140.
            EXPECT_EQ(countLines(grid, tick.x, 626, tick.x, 140), 1);
            if (!tick.labelled)
                continue;
            const std::vector<SvgText> found =
                textsWithTopAt(picture, tick.label.text, tick.label.y);
            // One match at the tick's x is enough; other texts with the same reading at this
            // height are allowed.
            const bool placed = std::any_of(found.begin(), found.end(),
                                            [&](const SvgText& t) { return t.x == tick.label.x; });
            EXPECT_TRUE(placed) << tick.label.text;
        }
    }

    // Filled once by SetUpTestSuite before the first test and only read afterwards. They are
    // static because the suite's set-up has no fixture object, while each test gets a new fixture
    // with its own drawCount_.
    static std::map<wxPenStyle, std::string> dashArrays_;
    static std::map<int, int> ascents_;
    long long drawCount_ = 0;
};

std::map<wxPenStyle, std::string> SpectrumPageSvg::dashArrays_;
std::map<int, int> SpectrumPageSvg::ascents_;

TEST_F(SpectrumPageSvg, DefaultStateHeaderPanelAndAxes)
{
    const ModelParameters parameters;
    const SvgPicture picture = render(parameters);
    // One pass takes 16515 draws, which is 15 samples for each of 1101 points; the million is a
    // fixed part that does not grow with the number of passes.
    EXPECT_EQ(drawCount_, 1000000 + 16515);

    const std::vector<SvgText> title =
        textsReading(picture, "BPSK 10Mb/s signal with added white noise ");
    // Checked by hand rather than through expectTextAt because its font size and weight matter
    // too.
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].x, 28);
    EXPECT_EQ(topOf(title[0]), 15);
    EXPECT_EQ(title[0].fontPoints, 12.0);
    EXPECT_EQ(title[0].fontWeight, 700);

    // The panel's expected texts are built from the recomputed statistics, so this checks that the
    // page shows them in the right place, not that the figures themselves are right.
    for (const PageText& text : statisticsPanelTexts(parameters, statisticsOf(parameters)))
        expectTextAt(picture, text.text, text.x, text.y, kBlack);
    expectTextAt(picture, "Ref = -40.0 dBm, B =  10.0 MHz", 100, 55, kBlack);
    expectTextAt(picture, "P[dBm]", 28, 118, kBlack);
    expectTextAt(picture, "frekvenca[MHz]", 400, 645, kBlack);

    ASSERT_EQ(picture.rects.size(), 2u);  // the clear, then the frame
    const SvgRect& frame = picture.rects[1];
    EXPECT_EQ(frame.x, 50);
    EXPECT_EQ(frame.y, 140);
    // One more than the distance between the edges, as both edge pixels belong to the frame: 50 +
    // 801 - 1 = 850 across and 140 + 481 - 1 = 620 down.
    EXPECT_EQ(frame.width, 801);
    EXPECT_EQ(frame.height, 481);
    EXPECT_EQ(frame.stroke, kBlack);
    EXPECT_EQ(frame.fill, "#FFFFFF");

    // 13 level lines of three strokes each, and 13 frequency ticks.
    EXPECT_EQ(pathsDrawnWith(picture, kLightGrey, wxPENSTYLE_DOT).size(), 13u * 3 + 13u);
    // The scale covers 60 dB over 480 units, so 8 units a dB, and 5 dB between level lines gives
    // the 13 lines counted above.
    expectAxesDrawn(picture, layOutAxes(-40.0, -100.0));
}

TEST_F(SpectrumPageSvg, DefaultStateTraceMarkersLevelLinesAndPeakTexts)
{
    const ModelParameters parameters;
    const SvgPicture picture = render(parameters);
    const SpectrumStatistics statistics = statisticsOf(parameters);

    // The trace: point 0's samples as points, the rest as one polyline.
    const std::vector<SvgPath> black = pathsDrawnWith(picture, kBlack, wxPENSTYLE_SOLID);
    // The trace is the only solid black path with more than two points; the samples of point 0 and
    // other strokes have two at most.
    const auto polyline = std::find_if(black.begin(), black.end(),
                                       [](const SvgPath& p) { return p.points.size() > 2; });
    ASSERT_NE(polyline, black.end());
    // One starting vertex at x 50, then 15 samples for each of the 1100 points after point 0: 1 +
    // 1100 * 15 = 16501.
    EXPECT_EQ(polyline->points.size(), 16501u);
    EXPECT_EQ(polyline->points.front().x, 50);
    EXPECT_EQ(polyline->points.back().x, 850);
    const int singlePoints =
        static_cast<int>(std::count_if(black.begin(), black.end(), [](const SvgPath& p) {
            // A sample drawn as a point shows up as a line whose two ends are the same, here in
            // the frame's left column.
            return isLine(p, 50, p.points[0].y, 50, p.points[0].y);
        }));
    EXPECT_EQ(singlePoints, 15);
    // Vertex 0 is the starting vertex and point k begins at 1 + (k - 1) * 15, so this is the first
    // sample of point 810. Its x is 50 + 810 * 800 / 1100, about 639.
    const int carrierFirst = 1 + 809 * 15;
    for (int sample = 0; sample < 15; ++sample) {
        EXPECT_EQ(polyline->points[carrierFirst + sample].x, 639);
        // The carrier's -50 dBm is 10 dB under the top of -40 dBm, so 80 units below 140.
        EXPECT_EQ(polyline->points[carrierFirst + sample].y, 220);
    }
    for (const SvgPoint& vertex : polyline->points) {
        // Asserts rather than expects, so a broken trace stops at its first bad vertex instead of
        // reporting thousands.
        ASSERT_GE(vertex.y, 140);
        ASSERT_LE(vertex.y, 620);
    }

    // Band-edge markers: dashed red lines over the frame's height.
    const std::vector<SvgPath> dashedRed = pathsDrawnWith(picture, kRed, wxPENSTYLE_SHORT_DASH);
    ASSERT_EQ(dashedRed.size(), 2u);
    EXPECT_TRUE(isLine(dashedRed[0], 574, 620, 574, 140));
    EXPECT_TRUE(isLine(dashedRed[1], 705, 620, 705, 140));
    // A marker's number stands 2 units right of its line and 20 above its level. Here -53.92 dBm
    // is 13.92 dB under the top, about 111 units, so the level is at 251 and the text's top at
    // 231.
    expectTextAt(picture, "2", 576, 231, kRed);
    expectTextAt(picture, "3", 707, 231, kRed);

    // Peak and side-lobe markers: 12-unit solid red ticks.
    const std::vector<SvgPath> ticks = pathsDrawnWith(picture, kRed, wxPENSTYLE_SOLID);
    ASSERT_EQ(ticks.size(), 2u);
    const SvgPath& peak = ticks[0];
    ASSERT_EQ(peak.points.size(), 2u);
    // The tolerance allows the peak to be found one unit beside the carrier; the label is then
    // checked against the tick's actual x, not against 639.
    EXPECT_NEAR(peak.points[0].x, 639, 1);
    EXPECT_EQ(peak.points[0].y, 214);
    EXPECT_EQ(peak.points[1].y, 226);
    expectTextAt(picture, "1", peak.points[0].x + 2, 200, kRed);
    const SvgPath& lobe = ticks[1];
    ASSERT_EQ(lobe.points.size(), 2u);
    EXPECT_NEAR(lobe.points[0].x, 452, 3);
    EXPECT_EQ(lobe.points[1].y - lobe.points[0].y, 12);
    // The tick reaches 6 units either way, so its middle is the level: -63.2 dBm lies 23.2 dB
    // under the top, about 186 units below 140, giving 326.
    EXPECT_NEAR(lobe.points[0].y + 6, 326, 2);
    expectTextAt(picture, "4", lobe.points[0].x + 2, lobe.points[0].y + 6 - 20, kRed);

    // Level lines, blue, cut at the band edges.
    const auto lineY = [&](double levelDbm) {
        // The offset is counted upwards from the frame's bottom while y grows downwards, hence the
        // subtraction: -50 dBm gives 400 and so y 220.
        return 620 - page::levelToYOffset(levelDbm, statistics.scaleTopDbm);
    };
    const std::vector<SvgPath> signal = pathsDrawnWith(picture, kBlue, wxPENSTYLE_SHORT_DASH);
    ASSERT_EQ(signal.size(), 1u);
    EXPECT_TRUE(isLine(signal[0], 50, 220, 850, 220));
    // This label's top is 9 units above its line, where the other three level labels stand 6 above
    // theirs.
    expectTextAt(picture, "Pe", 887, 211, kBlue);

    const std::vector<SvgPath> band = pathsDrawnWith(picture, kBlue, wxPENSTYLE_DOT_DASH);
    const int inBandY = lineY(statistics.inBandPowerDbm);
    const int outOfBandY = lineY(statistics.outOfBandPowerDbm);
    ASSERT_EQ(band.size(), 3u);
    // Drawing order matters: first the in-band line between the edges, then the out-of-band level
    // in two pieces, left and right of the band.
    EXPECT_TRUE(isLine(band[0], 574, inBandY, 705, inBandY));
    EXPECT_TRUE(isLine(band[1], 50, outOfBandY, 574, outOfBandY));
    EXPECT_TRUE(isLine(band[2], 705, outOfBandY, 850, outOfBandY));
    expectTextAt(picture, "Pe(B)", 887, inBandY - 6, kBlue);
    expectTextAt(picture, "Post", 887, outOfBandY - 6, kBlue);

    const std::vector<SvgPath> noise = pathsDrawnWith(picture, kBlue, wxPENSTYLE_DOT);
    const int noiseY = lineY(statistics.noiseInBandDbm);
    ASSERT_EQ(noise.size(), 1u);
    EXPECT_TRUE(isLine(noise[0], 574, noiseY, 705, noiseY));
    expectTextAt(picture, "Ne(B)", 887, noiseY - 6, kBlue);

    expectTextAt(picture, "1 pk: -50.00 dBm", 60, 150, kRed);
    expectTextAt(picture, "2 pk: -53.92 dBm ( -3.92 dBc) B = +-5.000MHz ", 60, 165, kRed);
    const auto third =
        std::find_if(picture.texts.begin(), picture.texts.end(),
                     [](const SvgText& t) { return t.text.rfind("4 pk: -63.2", 0) == 0; });
    ASSERT_NE(third, picture.texts.end());
    EXPECT_EQ(third->x, 60);
    EXPECT_EQ(topOf(*third), 180);
    // The side lobe's last digits depend on the noise.
    EXPECT_TRUE(std::regex_match(third->text, std::regex(R"(4 pk: -63\.2\d dBm \(-13\.2\d dBc\))")))
        << third->text;
}

TEST_F(SpectrumPageSvg, AutoScaleMovesTheGridLabelsAndLevelLinesWithTheSignal)
{
    ModelParameters parameters;
    parameters.autoScale = 1;
    // -38 dBm: the scale top becomes -20 dBm. (At -39 dBm the signal would
    // stand on the rule's edge, 19 dB below -20 or 9 below -30, by the
    // last bit of its level: eleven steps give -39.000000000000014.)
    for (int step = 0; step < 12; ++step)
        parameters.increaseAmplitude();
    const SvgPicture picture = render(parameters);

    expectTextAt(picture, "Ref = -20.0 dBm, B =  10.0 MHz", 100, 55, kBlack);
    expectAxesDrawn(picture, layOutAxes(-20.0, -80.0));
    // With the top at -20 dBm the scale ends at -80 dBm, so a label from further down would mean
    // the grid had not moved.
    EXPECT_TRUE(textsReading(picture, "-90").empty());
    EXPECT_EQ(countLines(pathsDrawnWith(picture, kLightGrey, wxPENSTYLE_DOT), 45, 140, 856, 140),
              1);

    const std::vector<SvgPath> signal = pathsDrawnWith(picture, kBlue, wxPENSTYLE_SHORT_DASH);
    ASSERT_EQ(signal.size(), 1u);
    EXPECT_TRUE(isLine(signal[0], 50, 284, 850, 284));  // 42 dB above the bottom, 8 units a dB
    expectTextAt(picture, "Pe", 887, 275, kBlue);
}

TEST_F(SpectrumPageSvg, BandEdgesBeyondTheSpanPutTheirMarkersOnTheFrameEdges)
{
    struct Case {
        double bandwidth;
        int lowerEdgeXMin, lowerEdgeXMax;  // only the upper edge leaves the span at 3.5
    };
    // At 3.5 the lower edge is about 229 units left of the carrier at 639; the same distance to
    // the right is 868, past the frame, so the upper marker is held at 850. At 10.0 both are held.
    for (const Case& c : {Case{3.5, 408, 412}, Case{10.0, 50, 50}}) {
        SCOPED_TRACE(c.bandwidth);
        ModelParameters parameters;
        parameters.bandwidth = c.bandwidth;
        const SvgPicture picture = render(parameters);
        const SpectrumStatistics statistics = statisticsOf(parameters);

        const std::vector<SvgPath> edges = pathsDrawnWith(picture, kRed, wxPENSTYLE_SHORT_DASH);
        ASSERT_EQ(edges.size(), 2u);
        // Read from the picture because only a range is known for it at 3.5; the level lines below
        // must meet the marker at exactly this x.
        const int lowerX = edges[0].points[0].x;
        EXPECT_GE(lowerX, c.lowerEdgeXMin);
        EXPECT_LE(lowerX, c.lowerEdgeXMax);
        EXPECT_TRUE(isLine(edges[1], 850, 620, 850, 140));
        expectTextAt(picture, "3", 852, 600, kRed);  // no point took part: y offset 0

        const int inBandY = 620 - page::levelToYOffset(statistics.inBandPowerDbm, -40.0);
        const int outOfBandY = 620 - page::levelToYOffset(statistics.outOfBandPowerDbm, -40.0);
        const std::vector<SvgPath> band = pathsDrawnWith(picture, kBlue, wxPENSTYLE_DOT_DASH);
        // The count stays at three when a piece has no length: the right one runs from 850 to 850,
        // and at 10.0 the left one from 50 to 50.
        ASSERT_EQ(band.size(), 3u);
        EXPECT_TRUE(isLine(band[0], lowerX, inBandY, 850, inBandY));
        EXPECT_TRUE(isLine(band[1], 50, outOfBandY, lowerX, outOfBandY));
        EXPECT_TRUE(isLine(band[2], 850, outOfBandY, 850, outOfBandY));
    }

    ModelParameters parameters;
    parameters.bandwidth = 10.0;
    const SvgPicture picture = render(parameters);
    // Only at 10.0 does the lower marker leave the span as well, so its number falls to the bottom
    // like the upper one's: 620 - 0 - 20 = 600.
    expectTextAt(picture, "2", 52, 600, kRed);
    const std::vector<SvgPath> noise = pathsDrawnWith(picture, kBlue, wxPENSTYLE_DOT);
    ASSERT_EQ(noise.size(), 1u);
    EXPECT_EQ(noise[0].points[0].x, 50);  // Ne(B) runs across the whole frame
    EXPECT_EQ(noise[0].points[1].x, 850);
}

TEST_F(SpectrumPageSvg, DynamicModeKeepsTheBandEdgeMarkersOnTheBandEdgesInEveryPass)
{
    ModelParameters parameters;
    parameters.passCount = model::kPassCountDynamic;
    // Drawn call by call, every pass draws its frame, trace and markers.
    // The picture holds what is seen: each pass's frame fill hides what the
    // pass before drew inside the frame, so of the earlier passes nothing
    // is left but what reaches outside it, and the frame, drawn the same in
    // every pass, is there once. Both take every pass's draws.
    for (SvgDrawing drawing : {SvgDrawing::everyCall, SvgDrawing::seen}) {
        const bool everyCall = drawing == SvgDrawing::everyCall;
        SCOPED_TRACE(everyCall ? "every call" : "the picture");
        const SvgPicture picture = render(parameters, drawing);
        // The fixed million is taken once for the page, not once per pass, and the count is the
        // same whether or not the earlier passes end up in the picture.
        EXPECT_EQ(drawCount_, 1000000 + model::kPassCountDynamic * 16515);
        const int passesShown = everyCall ? model::kPassCountDynamic : 1;

        EXPECT_EQ(textsReading(picture, "signal:").size(), 1u);  // the panel once
        EXPECT_EQ(textsReading(picture, "P[dBm]").size(), static_cast<std::size_t>(passesShown));
        // The clear comes once, and each pass shown adds one frame.
        EXPECT_EQ(picture.rects.size(), 1u + passesShown);

        const std::vector<SvgPath> black = pathsDrawnWith(picture, kBlack, wxPENSTYLE_SOLID);
        const auto polylines = std::count_if(black.begin(), black.end(),
                                             [](const SvgPath& p) { return p.points.size() > 2; });
        EXPECT_EQ(polylines, passesShown);

        const std::vector<SvgPath> edges = pathsDrawnWith(picture, kRed, wxPENSTYLE_SHORT_DASH);
        ASSERT_EQ(edges.size(), 2u * passesShown);
        EXPECT_EQ(countLines(edges, 574, 620, 574, 140), passesShown);
        EXPECT_EQ(countLines(edges, 705, 620, 705, 140), passesShown);

        const std::vector<SvgPath> band = pathsDrawnWith(picture, kBlue, wxPENSTYLE_DOT_DASH);
        // Level lines are drawn once for the page, so their number does not follow the passes
        // shown in either drawing.
        ASSERT_EQ(band.size(), 3u);
        EXPECT_EQ(band[0].points[0].x, 574);
        EXPECT_EQ(band[0].points[1].x, 705);

        // The lower band edge's level, relative to the peak; both are the
        // highest over all passes.
        const auto second =
            std::find_if(picture.texts.begin(), picture.texts.end(),
                         [](const SvgText& t) { return t.text.rfind("2 pk: ", 0) == 0; });
        ASSERT_NE(second, picture.texts.end());
        // The first 16 characters hold the level and the last 16 the bandwidth. The dBc figure
        // between them is left out, as it is relative to a peak that depends on all passes.
        EXPECT_EQ(second->text.substr(0, 16), "2 pk: -53.92 dBm");
        EXPECT_EQ(second->text.substr(second->text.size() - 16), " B = +-5.000MHz ");
    }
}

TEST_F(SpectrumPageSvg, SignalAboveTheFixedScaleDrawsThePeLineAboveTheFrame)
{
    ModelParameters parameters;
    parameters.amplitude = 0.316;  // -0.006 dBm against a top of -40 dBm
    const SvgPicture picture = render(parameters);

    const std::vector<SvgPath> signal = pathsDrawnWith(picture, kBlue, wxPENSTYLE_SHORT_DASH);
    ASSERT_EQ(signal.size(), 1u);
    // The level is 99.994 dB above the bottom of the scale, rounded to 800 units, so y is 620 -
    // 800 = -180. Unlike the trace, the level line is not held inside the frame.
    EXPECT_TRUE(isLine(signal[0], 50, -180, 850, -180));
    expectTextAt(picture, "Pe", 887, -189, kBlue);

    const std::vector<SvgPath> black = pathsDrawnWith(picture, kBlack, wxPENSTYLE_SOLID);
    const auto polyline = std::find_if(black.begin(), black.end(),
                                       [](const SvgPath& p) { return p.points.size() > 2; });
    ASSERT_NE(polyline, black.end());
    // Same vertex as in the default state's test: the first sample of point 810.
    EXPECT_EQ(polyline->points[1 + 809 * 15].y, 140);  // the carrier is held on the top edge
}

}  // namespace
