// The page in the copy's metafile format, drawn from a snapshot, then read
// back record by record: the panel's texts at their places, its fonts
// fixed-pitch, the frame and the last pass's trace polyline (what the
// passes before drew inside the frame lies under the next pass's frame),
// and every place finite and near the page.

#include "metafile_records.h"
#include "model_constants.h"
#include "panel_layout.h"
#include "parameter_corners.h"
#include "picture_format.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSeed = 20230209;
// A picture keeps each of the trace's 801 columns as its first, lowest,
// highest and last vertex.
constexpr std::size_t kMergedTracePolylineMostPoints = 801 * 4;
// Far more than any level line or label can sit off the page; a level
// mapped from an infinite or absurd figure lands beyond it.
constexpr long long kSaneCoordinateLimitUnits = 100000;

struct RecordedPage {
    MetafileRecords records;
    DrawnExtent extent;  // where the snapshot found the page
    std::size_t bytes = 0;
};

// Draws the page the way the copy does: a snapshot of one drawing, drawn
// in the metafile format.
RecordedPage recordPage(const ModelParameters& parameters, unsigned seed)
{
    SeededRandomSource random(seed);
    const std::optional<PageSnapshot> snapshot = takePictureSnapshot(parameters, random);
    if (!snapshot) {
        ADD_FAILURE() << "the page covers nothing";
        return {};
    }
    const std::optional<std::string> bytes = kEmfFormat.draw(*snapshot);
    const HENHMETAFILE metafile =
        bytes ? SetEnhMetaFileBits(static_cast<UINT>(bytes->size()),
                                   reinterpret_cast<const BYTE*>(bytes->data()))
              : nullptr;
    if (metafile == nullptr) {
        ADD_FAILURE() << "no metafile came out of the recording";
        return {};
    }
    RecordedPage page{readMetafileRecords(metafile), snapshot->extent, bytes->size()};
    DeleteEnhMetaFile(metafile);
    return page;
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

// The picture starts at the top-left corner of what the page draws.
bool holdsText(const RecordedPage& page, const PageText& expected)
{
    const std::vector<MetafileText>& texts = page.records.texts;
    return std::any_of(texts.begin(), texts.end(), [&](const MetafileText& text) {
        return text.text == expected.text && text.x == expected.x - page.extent.left &&
               text.y == expected.y - page.extent.top;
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
        const RecordedPage page = recordPage(parameters, kSeed);
        for (const PageText& expected : headerTexts(parameters, kSeed))
            EXPECT_TRUE(holdsText(page, expected))
                << '"' << expected.text << "\" at " << expected.x << ", " << expected.y;
    }
}

// A reader that picks its own face for a font with none picks by pitch and
// family; a proportional pick breaks the panel's "=" columns.
TEST(PageMetafile, AsksForFixedPitchModernFontsForTheTitleAndTheText)
{
    const MetafileRecords records = recordPage(ModelParameters(), kSeed).records;
    ASSERT_FALSE(records.fonts.empty());
    bool bold = false;
    bool normal = false;
    for (const MetafileFont& font : records.fonts) {
        SCOPED_TRACE(font.faceName + ", weight " + std::to_string(font.weight));
        EXPECT_EQ(font.pitchAndFamily & 0x03, FIXED_PITCH);
        EXPECT_EQ(font.pitchAndFamily & 0xf0, FF_MODERN);
        bold = bold || font.weight == FW_BOLD;
        normal = normal || font.weight == FW_NORMAL;
    }
    EXPECT_TRUE(bold && normal) << "the title's bold font and the text's normal one";
}

// Dynamic mode's 85 passes show as one: the frame once and the last pass's
// trace, so its metafile is about the size of one pass's.
TEST(PageMetafile, RecordsTheFrameAndTheTraceThatAreSeen)
{
    std::size_t onePassBytes = 0;
    for (const ModelParameters& parameters : {ModelParameters(), inDynamicMode()}) {
        SCOPED_TRACE(parameters.passCount);
        const RecordedPage page = recordPage(parameters, kSeed);
        const MetafileRecords& records = page.records;
        // The clear records nothing: a metafile has no surface to clear.
        EXPECT_EQ(records.rectangleCount, 1);
        EXPECT_EQ(tracePolylineCount(records), 1);
        for (std::size_t count : records.polylinePointCounts) {
            if (count >= kTracePolylineMinimumPoints) {
                EXPECT_LE(count, kMergedTracePolylineMostPoints);
            }
        }
        if (parameters.passCount == model::kPassCountStatic)
            onePassBytes = page.bytes;
        else
            EXPECT_LE(page.bytes * 10, onePassBytes * 12) << "one pass " << onePassBytes;
    }
    EXPECT_EQ(inDynamicMode().passCount, model::kPassCountDynamic);
}

class ReachableMetafilePage : public testing::TestWithParam<ParameterCorner> {};

TEST_P(ReachableMetafilePage, ShowsOnlyFiniteFiguresAtFinitePlaces)
{
    const MetafileRecords records = recordPage(GetParam().parameters(), kSeed).records;
    ASSERT_FALSE(records.texts.empty());
    for (const MetafileText& text : records.texts) {
        std::string lower = text.text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(lower.find("nan"), std::string::npos) << text.text;
        EXPECT_EQ(lower.find("inf"), std::string::npos) << text.text;
    }
    EXPECT_LT(records.largestCoordinate, kSaneCoordinateLimitUnits);
    EXPECT_EQ(tracePolylineCount(records), 1);
}

std::vector<ParameterCorner> allCorners()
{
    std::vector<ParameterCorner> corners;
    for (int mask = 0; mask < kBoundCombinationCount; ++mask)
        for (int autoScale : {0, 1})
            for (int passCount : {model::kPassCountStatic, model::kPassCountDynamic})
                corners.push_back(boundCombination(mask, autoScale, passCount));
    return corners;
}

INSTANTIATE_TEST_SUITE_P(EveryCorner, ReachableMetafilePage, testing::ValuesIn(allCorners()));
