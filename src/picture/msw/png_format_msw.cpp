// The page as a PNG picture, drawn by the toolkit into a bitmap at the
// desktop's scale, with a resolution that makes it paste at the size of
// the vector formats.
#include "page_bitmap.h"
#include "picture_format.h"
#include "png_text_chunks.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace {

// zlib's fastest level and no row filter (libpng's PNG_FILTER_NONE): the
// page is mostly flat white, so the file grows by a tenth (70 kB for 62 kB)
// while the encoding takes a third of the time of the default, which tries
// every filter on every row.
constexpr int kFastestCompression = 1;
constexpr int kNoRowFilter = 0x08;

std::optional<std::string> drawPngPicture(const PageSnapshot& snapshot)
{
    const std::optional<wxBitmap> bitmap = drawPageBitmap(snapshot);
    if (!bitmap)
        return std::nullopt;
    wxImage image = bitmap->ConvertToImage();
    if (!image.IsOk())
        return std::nullopt;
    const int dotsPerInch = pictureDotsPerInch(snapshot.pixelScale);
    image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
    image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, dotsPerInch);
    image.SetOption(wxIMAGE_OPTION_RESOLUTIONY, dotsPerInch);
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, kFastestCompression);
    image.SetOption(wxIMAGE_OPTION_PNG_FILTER, kNoRowFilter);

    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG))
        return std::nullopt;
    std::string png(stream.GetSize(), '\0');
    stream.CopyTo(png.data(), png.size());
    if (!describePng(png, describePicture(snapshot)))
        return std::nullopt;
    return png;
}

}  // namespace

const PictureFormat kPngFormat{"PNG", "png", drawPngPicture};
