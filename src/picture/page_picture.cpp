#include "page_picture.h"

#include "page_renderer.h"
#include "private_temp_dir.h"
#include "recorded_random_source.h"
#include "svg_extent.h"
#include "svg_trace_tails.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/image.h>
#include <wx/mstream.h>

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

struct SvgPicture {
    std::string text;
    PictureExtent extent;
};

// The page as an SVG picture, not yet sized. wxSVGFileDC writes to a file,
// so the picture passes through a private directory. With `tails`, the
// traces' polylines are mostly written apart (see SvgTraceTails).
std::optional<SvgPicture> drawSvg(const PageView& view, RandomSource& random, SvgTraceTails* tails)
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
        renderPage(dc, view.parameters, random,
                   PageTarget{PageSurface::vectorPicture, view.scroll, tails}, view.settings);
        extent = drawnExtent(dc);
    }  // the DC writes the end of the picture and closes the file here

    std::optional<std::string> svg = readWholeFile(path);
    if (!svg)
        return std::nullopt;
    return SvgPicture{std::move(*svg), extent};
}

// The page as an SVG picture sized to its drawing, the trace polylines
// written apart (the same bytes in a fraction of the time), with the draws
// it took recorded in `recording` for the pictures that follow.
std::optional<SvgPicture> drawPageAsSvg(const PageView& view, RecordingRandomSource& recording)
{
    SvgTraceTails tails;
    std::optional<SvgPicture> picture = drawSvg(view, recording, &tails);
    if (!picture)
        return std::nullopt;
    std::optional<std::string> whole = joinTraceTails(std::move(picture->text), tails, [&] {
        ReplayRandomSource replay(recording.values());
        std::optional<SvgPicture> redrawn = drawSvg(view, replay, nullptr);
        return redrawn ? std::optional<std::string>(std::move(redrawn->text)) : std::nullopt;
    });
    if (!whole || !fitSvgToExtent(*whole, picture->extent))
        return std::nullopt;
    return SvgPicture{std::move(*whole), picture->extent};
}

// The same page drawn once more into a bitmap of the picture's extent, with
// the draws the SVG drawing took: the same noise, in the screen's own
// pixels, as PNG data.
std::optional<std::string> drawPageAsPng(const PageView& view, RandomSource& random,
                                         const PictureExtent& extent)
{
    if (extent.width <= 0 || extent.height <= 0)
        return std::nullopt;
    wxBitmap bitmap(extent.width, extent.height, 24);
    if (!bitmap.IsOk())
        return std::nullopt;
    {
        wxMemoryDC dc(bitmap);
        if (!dc.IsOk())
            return std::nullopt;
        dc.SetBackground(*wxWHITE_BRUSH);
        renderPage(dc, view.parameters, random,
                   PageTarget{PageSurface::raster, view.scroll + wxPoint(extent.left, extent.top)},
                   view.settings);
    }

    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    const wxImage image = bitmap.ConvertToImage();
    wxMemoryOutputStream stream;
    if (!image.IsOk() || !image.SaveFile(stream, wxBITMAP_TYPE_PNG))
        return std::nullopt;
    std::string png(stream.GetSize(), '\0');
    stream.CopyTo(png.data(), png.size());
    return png;
}

}  // namespace

std::optional<std::string>
joinTraceTails(std::string svg, const SvgTraceTails& tails,
               const std::function<std::optional<std::string>()>& drawWhole)
{
    if (tails.spliceInto(svg))
        return svg;
    return drawWhole();
}

std::optional<PagePicture> drawPagePicture(const PageView& view, RandomSource& random)
{
    RecordingRandomSource recording(random);
    std::optional<SvgPicture> svg = drawPageAsSvg(view, recording);
    if (!svg)
        return std::nullopt;
    ReplayRandomSource replay(recording.values());
    std::optional<std::string> png = drawPageAsPng(view, replay, svg->extent);
    if (!png || replay.overrun() != 0)
        return std::nullopt;
    return PagePicture{std::move(svg->text), std::move(*png)};
}
