// The page as an SVG picture, every line and text a vector record, sized
// to what the page draws.
#include "picture_format.h"

#include "private_temp_dir.h"
#include "svg_device.h"
#include "svg_header.h"
#include "svg_trace_tails.h"

#include <wx/dc.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// `path` in UTF-8, as the private directory gives it; on Windows a narrow
// path would be read in the system's code page instead.
std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (!file.good() && !file.eof())
        return std::nullopt;
    return contents.str();
}

struct SvgDrawing {
    std::string text;
    PictureExtent extent;
};

// The page as the toolkit's SVG device writes it, not yet sized.
// wxSVGFileDC writes to a file, so the picture passes through a private
// directory. With `tails`, the traces' polylines are mostly written apart.
std::optional<SvgDrawing> drawSvg(const PageSnapshot& snapshot, SvgTraceTails* tails)
{
    const PrivateTempDir directory;
    if (!directory.ok())
        return std::nullopt;
    const std::string path = directory.path() + "/page.svg";

    PictureExtent extent;
    {
        // The picture takes its size from what the page draws, so the
        // device starts without one.
        const std::unique_ptr<wxDC> dc = makeSvgDevice(wxString::FromUTF8(path));
        if (dc == nullptr || !dc->IsOk())
            return std::nullopt;
        renderSnapshot(*dc, snapshot,
                       PageTarget{PageSurface::vectorPicture, snapshot.view.scroll, tails});
        extent = drawnExtent(*dc);
        if (!dc->IsOk())
            return std::nullopt;
    }  // the device writes the end of the picture and closes the file here

    std::optional<std::string> svg = readWholeFile(path);
    if (!svg)
        return std::nullopt;
    return SvgDrawing{std::move(*svg), extent};
}

// The toolkit formats every vertex on its own, most of a dynamic-mode
// picture's time; the trace polylines are written apart instead, the same
// bytes, and drawn whole by the toolkit where they do not fit.
std::optional<std::string> drawSvgPicture(const PageSnapshot& snapshot)
{
    SvgTraceTails tails;
    std::optional<SvgDrawing> drawing = drawSvg(snapshot, &tails);
    if (!drawing)
        return std::nullopt;
    std::optional<std::string> whole = joinTraceTails(std::move(drawing->text), tails, [&] {
        std::optional<SvgDrawing> redrawn = drawSvg(snapshot, nullptr);
        return redrawn ? std::optional<std::string>(std::move(redrawn->text)) : std::nullopt;
    });
    if (!whole || !fitSvgToExtent(*whole, drawing->extent) ||
        !describeSvg(*whole, describePicture(snapshot)))
        return std::nullopt;
    return whole;
}

}  // namespace

const PictureFormat kSvgFormat{"SVG", "svg", drawSvgPicture};
