/*
 * Draws the spectrum page into an SVG file or a 24-bit bitmap, so that tests can compare the ways
 * a drawing may take. One way is renderPage as a whole. The others call preparePage and then
 * drawSpectrumPage on a painter set up here, either a DevicePainter alone or one behind SeenDraws,
 * which leaves out covered and repeated draws.
 */
#include "page_rendering.h"

#include "device_painter.h"
#include "page_renderer.h"
#include "seen_draws.h"
#include "spectrum_page.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The files handed out, removed when the test process ends: a test reads
// its picture back and leaves it, and CTest starts one process per test.
struct TempFilesOfThisProcess {
    std::set<std::string> names;
    ~TempFilesOfThisProcess()
    {
        for (const std::string& name : names)
            std::remove(name.c_str());
    }
};

}  // namespace

std::string processTempFile(const std::string& name)
{
    // Created at the first call and destroyed at process exit, so the files outlive the test that
    // asked for them. The process id keeps parallel tests apart; within one process the same name
    // gives the same path.
    static TempFilesOfThisProcess files;
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "-" + name;
    files.names.insert(path);
    return path;
}

void renderPageToSvg(const std::string& fileName, const ModelParameters& parameters,
                     RandomSource& random, SvgDrawing drawing, PolylineSink* polylines)
{
    wxSVGFileDC dc(fileName, kPageWidthPixels, kPageHeightPixels);
    const PageTarget target{PageSurface::vectorPicture, wxPoint(0, 0), polylines};
    if (drawing == SvgDrawing::picture) {
        renderPage(dc, parameters, random, target);
        return;
    }
    preparePage(dc, target);
    if (drawing == SvgDrawing::seen) {
        // SeenDraws is handed the device painter to own, while dc must outlive both, hence its
        // place above them.
        SeenDraws painter(std::make_unique<DevicePainter>(dc, polylines));
        drawSpectrumPage(painter, parameters, random);
    } else {
        DevicePainter painter(dc, polylines);
        drawSpectrumPage(painter, parameters, random);
    }
}

wxImage renderPageToImage(const ModelParameters& parameters, RandomSource& random, wxPoint scroll,
                          PagePaths paths, wxRect clip)
{
    // The memory DC lives in an inner scope so that it lets go of the bitmap before the conversion
    // to an image.
    wxBitmap bitmap(kPageWidthPixels, kPageHeightPixels, 24);
    {
        wxMemoryDC dc(bitmap);
        if (!clip.IsEmpty())
            dc.SetDeviceClippingRegion(clip);
        const PageTarget target{PageSurface::raster, scroll};
        if (paths == PagePaths::chosen) {
            renderPage(dc, parameters, random, target);
        } else if (paths == PagePaths::plain) {
            preparePage(dc, target);
            SeenDraws painter(std::make_unique<DevicePainter>(dc));
            drawSpectrumPage(painter, parameters, random);
        } else {
            preparePage(dc, target);
            DevicePainter painter(dc);
            drawSpectrumPage(painter, parameters, random);
        }
    }
    return bitmap.ConvertToImage();
}
