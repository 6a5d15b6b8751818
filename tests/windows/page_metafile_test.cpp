// The page recorded into an enhanced metafile as the copy records it (every
// pass stroked), then read back record by record: the panel's texts at
// their places, a frame and a trace polyline per pass, and every place
// finite and near the page.

#include "page_renderer.h"
#include "metafile_records.h"
#include "panel_layout.h"
#include "parameter_corners.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <wx/msw/enhmeta.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSeed = 20230209;
constexpr int kDynamicPassCount = 85;
// 1101 trace points of 15 samples, the first point's samples drawn apart.
constexpr std::size_t kTracePolylinePoints = 1100 * 15 + 1;
// Far more than any level line or label can sit off the page; a level
// mapped from an infinite or absurd figure lands beyond it.
constexpr long long kSaneCoordinateLimitUnits = 100000;

// Draws the page the way the copy does: an in-memory metafile with no
// bounds and no description, the canvas's settings, its clear, the page.
MetafileRecords recordPage(const ModelParameters& parameters, unsigned seed)
{
    wxEnhMetaFileDC dc(wxEmptyString, 0, 0, wxEmptyString);
    EXPECT_TRUE(dc.IsOk());
    SeededRandomSource random(seed);
    renderPage(dc, parameters, random, PageTarget{PageSurface::vectorPicture});

    const std::unique_ptr<wxEnhMetaFile> metafile(dc.Close());
    if (!metafile || !metafile->IsOk()) {
        ADD_FAILURE() << "no metafile came out of the recording";
        return {};
    }
    return readMetafileRecords(static_cast<HENHMETAFILE>(metafile->GetHENHMETAFILE()));
}

// The texts the page prints first: the title and the panel, whose figures
// come from the same draws the recording makes.
std::vector<PageText> headerTexts(const ModelParameters& parameters, unsigned seed)
{
    SeededRandomSource random(seed);
    const SpectrumStatistics statistics = computeStatistics(parameters, random);
    std::vector<PageText> texts{pageTitle()};
    for (const PageText& text : statisticsPanelTexts(parameters, statistics))
        texts.push_back(text);
    return texts;
}

bool holdsText(const MetafileRecords& records, const PageText& expected)
{
    return std::any_of(records.texts.begin(), records.texts.end(), [&](const MetafileText& text) {
        return text.text == expected.text && text.x == expected.x && text.y == expected.y;
    });
}

ModelParameters inDynamicMode()
{
    ModelParameters parameters;
    parameters.toggleDynamic();
    return parameters;
}

}  // namespace

TEST(PageMetafile, HoldsTheTitleAndEveryPanelTextAtItsPlace)
{
    for (const ModelParameters& parameters : {ModelParameters(), inDynamicMode()}) {
        SCOPED_TRACE(parameters.passCount);
        const MetafileRecords records = recordPage(parameters, kSeed);
        for (const PageText& expected : headerTexts(parameters, kSeed))
            EXPECT_TRUE(holdsText(records, expected))
                << '"' << expected.text << "\" at " << expected.x << ", " << expected.y;
    }
}

TEST(PageMetafile, RecordsAFrameAndAStrokedTraceForEveryPass)
{
    for (const ModelParameters& parameters : {ModelParameters(), inDynamicMode()}) {
        SCOPED_TRACE(parameters.passCount);
        const MetafileRecords records = recordPage(parameters, kSeed);
        // The clear records nothing: a metafile has no surface to clear.
        EXPECT_EQ(records.rectangleCount, parameters.passCount);
        EXPECT_EQ(tracePolylineCount(records), parameters.passCount);
        for (std::size_t count : records.polylinePointCounts) {
            if (count >= kTracePolylineMinimumPoints) {
                EXPECT_EQ(count, kTracePolylinePoints);
            }
        }
    }
    EXPECT_EQ(inDynamicMode().passCount, kDynamicPassCount);
}

class ReachableMetafilePage : public testing::TestWithParam<ParameterCorner> {};

TEST_P(ReachableMetafilePage, ShowsOnlyFiniteFiguresAtFinitePlaces)
{
    const MetafileRecords records = recordPage(GetParam().parameters(), kSeed);
    ASSERT_FALSE(records.texts.empty());
    for (const MetafileText& text : records.texts) {
        std::string lower = text.text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(lower.find("nan"), std::string::npos) << text.text;
        EXPECT_EQ(lower.find("inf"), std::string::npos) << text.text;
    }
    EXPECT_LT(records.largestCoordinate, kSaneCoordinateLimitUnits);
    EXPECT_EQ(tracePolylineCount(records), GetParam().passCount);
}

std::vector<ParameterCorner> allCorners()
{
    std::vector<ParameterCorner> corners;
    for (int mask = 0; mask < kBoundCombinationCount; ++mask)
        for (int autoScale : {0, 1})
            for (int passCount : {1, kDynamicPassCount})
                corners.push_back(boundCombination(mask, autoScale, passCount));
    return corners;
}

INSTANTIATE_TEST_SUITE_P(EveryCorner, ReachableMetafilePage, testing::ValuesIn(allCorners()));
