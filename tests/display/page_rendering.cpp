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

}  // namespace

std::string processTempFile(const std::string& name)
{
    return testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, TraceStroking stroking, SvgTraceTails* svgTraceTails)
{
    wxSVGFileDC dc(fileName, kPageWidthPixels, kPageHeightPixels);
    drawLikeTheCanvas(dc, parameters, random, stroking, svgTraceTails);
}

wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random,
                          TraceStroking stroking, wxPoint scroll)
{
    wxBitmap bitmap(kPageWidthPixels, kPageHeightPixels, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetDeviceOrigin(-scroll.x, -scroll.y);
        drawLikeTheCanvas(dc, parameters, random, stroking);
    }
    return bitmap.ConvertToImage();
}
