// A vector picture's trace, each column's run of vertices merged to its
// first, lowest, highest and last, covers the very points the whole trace
// does: rasterised as the toolkit strokes it, at the screen's scale and
// zoomed in four times, the two give the same pixels but for a level of
// rounding on a few.

#include "vertical_runs.h"
#include "page_geometry.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// A trace of the page's shape: 15 samples a point, the page's points on
// its columns (1101 on 801), each sample anywhere in the frame. The first
// 300 points: stroking the whole back-and-forth trace four times zoomed
// takes cairo half a minute.
constexpr int kTracePoints = 300;

std::vector<PagePoint> randomTrace(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> height(page::kPlotTopY, page::kPlotBottomY);
    std::vector<PagePoint> trace;
    for (int point = 0; point < kTracePoints; ++point) {
        const int x = page::xOffsetToX(page::pointToXOffset(point));
        for (int sample = 0; sample < page::kSamplesPerTracePoint; ++sample)
            trace.emplace_back(x, height(random));
    }
    return trace;
}

struct Raster {
    int width, height;
    std::vector<unsigned char> alpha;
};

// Stroked as the toolkit's cairo context strokes a one-unit polyline: round
// joins and ends, at the pixel centres, scaled by `zoom`.
Raster stroke(const std::vector<PagePoint>& vertices, int zoom)
{
    const int width = (page::xOffsetToX(page::pointToXOffset(kTracePoints)) + 10) * zoom;
    const int height = (page::kPlotBottomY + 10) * zoom;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, zoom, zoom);
    cairo_set_line_width(cairo, 1);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cairo, vertices[0].x + 0.5, vertices[0].y + 0.5);
    for (const PagePoint& v : vertices)
        cairo_line_to(cairo, v.x + 0.5, v.y + 0.5);
    cairo_stroke(cairo);
    cairo_surface_flush(surface);
    Raster raster{width, height, {}};
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y)
        raster.alpha.insert(raster.alpha.end(), data + y * stride, data + y * stride + width);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return raster;
}

TEST(MergedPolylines, KeepEachColumnsFirstLowestHighestAndLastInOrder)
{
    const std::vector<PagePoint> run = {{5, 10}, {5, 3}, {5, 12}, {5, 7}, {6, 7}, {7, 1}, {7, 1}};
    const std::vector<PagePoint> merged = mergeVerticalRuns(run);
    const std::vector<PagePoint> expected = {{5, 10}, {5, 3}, {5, 12}, {5, 7}, {6, 7}, {7, 1}};
    EXPECT_EQ(merged, expected);
    // A polyline on one spot stays a dot.
    EXPECT_EQ(mergeVerticalRuns({{4, 4}, {4, 4}}), (std::vector<PagePoint>{{4, 4}, {4, 4}}));
}

TEST(MergedPolylines, CoverThePixelsOfTheWholeTraceAtAnyZoom)
{
    for (unsigned seed : {1u, 2u}) {
        const std::vector<PagePoint> trace = randomTrace(seed);
        const std::vector<PagePoint> merged = mergeVerticalRuns(trace);
        EXPECT_LT(merged.size() * 4, trace.size()) << "a fifth of the vertices or fewer";
        for (int zoom : {1, 4}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", zoom " << zoom);
            const Raster whole = stroke(trace, zoom);
            const Raster thinned = stroke(merged, zoom);
            int differing = 0;
            int largest = 0;
            for (std::size_t i = 0; i < whole.alpha.size(); ++i) {
                const int difference = std::abs(whole.alpha[i] - thinned.alpha[i]);
                differing += difference != 0;
                largest = std::max(largest, difference);
            }
            // The same coverage but for the rasteriser's rounding of the
            // overlapping pieces the whole trace strokes back and forth
            // along each column: one level of 255, on fewer pixels than the
            // merged trace has joins.
            EXPECT_LE(largest, 1);
            EXPECT_LE(differing, static_cast<int>(merged.size()));
            RecordProperty("differing_pixels_zoom_" + std::to_string(zoom), differing);
        }
    }
}

}  // namespace
