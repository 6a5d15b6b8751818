#include "page_rendering.h"

#include "page_renderer.h"
#include "spectrum_page.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>

#include <string>

std::string processTempFile(const std::string& name)
{
    return testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, TraceStroking stroking, TraceTailSink* traceTails)
{
    wxSVGFileDC dc(fileName, kPageWidthPixels, kPageHeightPixels);
    const PageTarget target{PageSurface::vectorPicture, wxPoint(0, 0), traceTails};
    if (stroking == TraceStroking::everyPass) {
        renderPage(dc, parameters, random, target);
        return;
    }
    preparePage(dc, target, DrawingSettings());
    drawSpectrumPage(dc, parameters, random, DrawingPaths{TraceStroking::lastPassOnly, nullptr},
                     traceTails);
}

wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random, wxPoint scroll,
                          PagePaths paths, wxRect clip)
{
    wxBitmap bitmap(kPageWidthPixels, kPageHeightPixels, 24);
    {
        wxMemoryDC dc(bitmap);
        if (!clip.IsEmpty())
            dc.SetDeviceClippingRegion(clip);
        const PageTarget target{PageSurface::raster, scroll};
        if (paths == PagePaths::chosen) {
            renderPage(dc, parameters, random, target);
        } else {
            preparePage(dc, target, DrawingSettings());
            drawSpectrumPage(dc, parameters, random, DrawingPaths::plain());
        }
    }
    return bitmap.ConvertToImage();
}
