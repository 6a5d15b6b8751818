// Which paths a drawing takes: the speed paths only on a raster device that
// draws through the toolkit's cairo context, on a toolkit release they
// know; the plain calls of every pass for every picture and everywhere else.

#include "page_renderer.h"
#include "page_rendering.h"

#if ORVANE_SPEED_PATHS
#include "cairo_speed_paths.h"
#endif

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>

namespace {

bool takesPlainPaths(const DrawingPaths& paths)
{
    return paths.speed == nullptr && paths.stroking == TraceStroking::everyPass;
}

TEST(DrawingPaths, AVectorPictureAlwaysTakesThePlainCalls)
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC bitmapDc(bitmap);
    EXPECT_TRUE(takesPlainPaths(chooseDrawingPaths(bitmapDc, PageSurface::vectorPicture)));

    wxSVGFileDC svgDc(processTempFile("paths.svg"), 10, 10);
    EXPECT_TRUE(takesPlainPaths(chooseDrawingPaths(svgDc, PageSurface::vectorPicture)));
    // Even when asked for pixels, a device without the toolkit's cairo
    // context gets no speed path.
    EXPECT_TRUE(takesPlainPaths(chooseDrawingPaths(svgDc, PageSurface::raster)));
}

#if ORVANE_SPEED_PATHS

bool takesSpeedPaths(const DrawingPaths& paths)
{
    return paths.speed != nullptr && paths.stroking == TraceStroking::lastPassOnly;
}

// The bitmap tests hold the speed paths to the plain drawing; this build's
// bitmaps must really take them, or those tests compare plain with plain.
TEST(DrawingPaths, ABitmapTakesTheSpeedPathsOnAKnownToolkit)
{
    ASSERT_TRUE(speedPathsKnowToolkit(wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER))
        << "toolkit " << wxVERSION_NUM_DOT_STRING
        << " is not one the speed paths were checked against: read its cairo drawing and add it";
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    EXPECT_TRUE(takesSpeedPaths(chooseDrawingPaths(dc, PageSurface::raster)));
}

TEST(DrawingPaths, SpeedPathsKnowOnlyTheReleasesWhoseDrawingTheyMirror)
{
    const struct {
        int major, minor, release;
        bool known;
    } releases[] = {
        {3, 2, 2, true},  {3, 2, 8, true},  {3, 2, 1, false}, {3, 2, 4, false},
        {3, 2, 9, false}, {3, 3, 0, false}, {3, 1, 2, false}, {4, 2, 2, false},
    };
    for (const auto& r : releases)
        EXPECT_EQ(speedPathsKnowToolkit(r.major, r.minor, r.release), r.known)
            << r.major << '.' << r.minor << '.' << r.release;
}

#else

TEST(DrawingPaths, ThePlainBuildDrawsABitmapPlainly)
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    EXPECT_TRUE(takesPlainPaths(chooseDrawingPaths(dc, PageSurface::raster)));
}

#endif

}  // namespace
