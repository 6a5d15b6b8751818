// Which painter a drawing takes: the page's cairo painter on a raster device
// that draws through the toolkit's cairo context; the plain calls for every
// picture and everywhere else.

#include "device_painter.h"
#include "known_toolkit.h"
#include "page_renderer.h"
#include "page_rendering.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>

#include <typeinfo>

namespace {

// The plain device painter itself, not one built on it.
bool takesPlainCalls(const std::unique_ptr<PagePainter>& painter)
{
    return typeid(*painter) == typeid(DevicePainter);
}

TEST(PainterChoice, AVectorPictureAlwaysTakesThePlainCalls)
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC bitmapDc(bitmap);
    EXPECT_TRUE(takesPlainCalls(makeDevicePainter(bitmapDc, {PageSurface::vectorPicture})));

    wxSVGFileDC svgDc(processTempFile("paths.svg"), 10, 10);
    EXPECT_TRUE(takesPlainCalls(makeDevicePainter(svgDc, {PageSurface::vectorPicture})));
    // Even when asked for pixels, a device without the toolkit's cairo
    // context gets no speed path.
    EXPECT_TRUE(takesPlainCalls(makeDevicePainter(svgDc, {PageSurface::raster})));
}

// The bitmap tests hold the screen's painter to the toolkit's drawing; a
// bitmap must really take it, in the plain build too, or those tests
// compare plain with plain.
TEST(PainterChoice, ABitmapTakesThePagesCairoPainter)
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    EXPECT_FALSE(takesPlainCalls(makeDevicePainter(dc, {PageSurface::raster})));
}

TEST(KnownToolkit, OnlyTheReleasesWhoseInsidesWereRead)
{
    const struct {
        int major, minor, release;
        bool known;
    } releases[] = {
        {3, 2, 2, true},  {3, 2, 8, true},  {3, 2, 1, false}, {3, 2, 4, false},
        {3, 2, 9, false}, {3, 3, 0, false}, {3, 1, 2, false}, {4, 2, 2, false},
    };
    for (const auto& r : releases)
        EXPECT_EQ(toolkitInsidesKnown(r.major, r.minor, r.release), r.known)
            << r.major << '.' << r.minor << '.' << r.release;
}

}  // namespace
