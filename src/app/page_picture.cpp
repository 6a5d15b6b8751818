#include "page_picture.h"

#include "my_canvas.h"
#include "private_temp_dir.h"
#include "svg_extent.h"
#include "svg_rasteriser.h"

#include <wx/dcsvg.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The picture takes its size from what the page draws, so the DC starts
// without one; its clear then records nothing but an empty rectangle.
constexpr int kUnsizedPicturePixels = 0;

// The device pixels the drawing touched, both end pixels included.
PictureExtent drawnExtent(const wxDC& dc)
{
    const int x1 = dc.LogicalToDeviceX(dc.MinX());
    const int x2 = dc.LogicalToDeviceX(dc.MaxX());
    const int y1 = dc.LogicalToDeviceY(dc.MinY());
    const int y2 = dc.LogicalToDeviceY(dc.MaxY());
    return PictureExtent{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                         std::abs(y2 - y1) + 1};
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (!file.good() && !file.eof())
        return std::nullopt;
    return contents.str();
}

// The page as an SVG picture sized to its drawing. wxSVGFileDC writes to a
// file, so the picture passes through a private directory.
std::optional<std::string> drawPageAsSvg(MyCanvas& canvas)
{
    const PrivateTempDir directory;
    if (!directory.ok())
        return std::nullopt;
    const std::string path = directory.path() + "/page.svg";

    PictureExtent extent;
    {
        wxSVGFileDC dc(wxString::FromUTF8(path), kUnsizedPicturePixels, kUnsizedPicturePixels);
        if (!dc.IsOk())
            return std::nullopt;
        // Any bitmap goes inside the picture, never into files beside it.
        dc.SetBitmapHandler(new wxSVGBitmapEmbedHandler);
        canvas.Draw(dc, TraceStroking::everyPass);
        extent = drawnExtent(dc);
    }  // the DC writes the end of the picture and closes the file here

    std::optional<std::string> svg = readWholeFile(path);
    if (!svg || !fitSvgToExtent(*svg, extent))
        return std::nullopt;
    return svg;
}

}  // namespace

std::optional<PagePicture> drawPagePicture(MyCanvas& canvas)
{
    std::optional<std::string> svg = drawPageAsSvg(canvas);
    if (!svg)
        return std::nullopt;
    std::optional<std::string> png = rasteriseSvgToPng(*svg);
    if (!png)
        return std::nullopt;
    return PagePicture{std::move(*svg), std::move(*png)};
}
