/*
 * Draws the spectrum page off screen, into an SVG file or a 24-bit image that a test can inspect.
 * Each renderer creates its own device context and passes it to one shared helper, which prepares
 * the context, clears it and only then draws the page. For an image, the scroll origin and the
 * clip are set before that helper runs.
 */
#include "page_rendering.h"

#include "drawing_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>

#include <string>

namespace {

void drawLikeTheCanvas(wxDC& dc, const ModelParameters& parameters, RandomSource& random,
                       TraceStroking stroking, SvgTraceTails* svgTraceTails = nullptr)
{
    const DrawingSettings settings;
    settings.prepare(dc);
    settings.clearForPage(dc);
    drawSpectrumPage(dc, parameters, random, stroking, svgTraceTails);
}

// A bitmap context that shows the page no graphics context, so every line
// and text goes through the plain wxDC call.
class PlainCallsMemoryDC : public wxMemoryDC {
public:
    explicit PlainCallsMemoryDC(wxBitmap& bitmap) : wxMemoryDC(bitmap) {}
    wxGraphicsContext* GetGraphicsContext() const override { return nullptr; }
};

}  // namespace

std::string processTempFile(const std::string& name)
{
    return testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, TraceStroking stroking, SvgTraceTails* svgTraceTails)
{
    // The file is complete only once this context is destroyed on return, so read it after the
    // call.
    wxSVGFileDC dc(fileName, kPageWidthPixels, kPageHeightPixels);
    drawLikeTheCanvas(dc, parameters, random, stroking, svgTraceTails);
}

wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random,
                          TraceStroking stroking, wxPoint scroll, DcCalls calls, wxRect clip)
{
    wxBitmap bitmap(kPageWidthPixels, kPageHeightPixels, 24);
    {
        PlainCallsMemoryDC plainDc(bitmap);
        wxMemoryDC screenLikeDc;
        wxDC& dc = calls == DcCalls::plain ? static_cast<wxDC&>(plainDc) : screenLikeDc;
        if (calls != DcCalls::plain)
            screenLikeDc.SelectObject(bitmap);
        // Negated: a view scrolled down by 100 shows page row 300 on device row 200.
        dc.SetDeviceOrigin(-scroll.x, -scroll.y);
        if (!clip.IsEmpty())
            dc.SetDeviceClippingRegion(clip);
        drawLikeTheCanvas(dc, parameters, random, stroking);
    }
    // Both contexts ended with the block, so neither still holds the bitmap when its pixels are
    // read.
    return bitmap.ConvertToImage();
}
