// The page as a PNG picture: the screen's own pixels, at the desktop's
// scale, with a resolution that makes it paste at the size of the vector
// formats.
#include "picture_format.h"

#include "page_bitmap.h"
#include "picture_description.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <zlib.h>

#include <cstdint>
#include <utility>

namespace {

// The page's unit is a pixel of a 96-dpi screen.
constexpr double kUnitsPerInch = 96.0;

// zlib's fastest level and no row filter (libpng's PNG_FILTER_NONE): the
// page is mostly flat white, so the file grows by a tenth (70 kB for 62 kB)
// while the encoding takes a third of the time of the default, which tries
// every filter on every row.
constexpr int kFastestCompression = 1;
constexpr int kNoRowFilter = 0x08;

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

// A tEXt chunk: its length, its type, the keyword, a zero byte, the text,
// and the CRC of type and data.
std::string textChunk(const std::string& keyword, const std::string& text)
{
    const std::string typeAndData = "tEXt" + keyword + '\0' + text;
    std::string chunk;
    appendBigEndian(chunk, static_cast<std::uint32_t>(typeAndData.size() - 4));
    chunk += typeAndData;
    appendBigEndian(chunk, static_cast<std::uint32_t>(
                               crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                                     static_cast<uInt>(typeAndData.size()))));
    return chunk;
}

// The picture's description as the PNG's own keywords, right after its
// header chunk (8 bytes of signature, then IHDR's 25).
bool describePng(std::string& png, const PictureDescription& description)
{
    constexpr std::size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;
    if (png.size() < kAfterHeader || png.compare(12, 4, "IHDR") != 0)
        return false;
    png.insert(kAfterHeader, textChunk("Title", description.title) +
                                 textChunk("Software", description.creator) +
                                 textChunk("Description", description.settings));
    return true;
}

std::optional<std::string> drawPngPicture(const PageSnapshot& snapshot)
{
    const std::optional<wxBitmap> bitmap = drawPageBitmap(snapshot);
    if (!bitmap)
        return std::nullopt;
    wxImage image = bitmap->ConvertToImage();
    if (!image.IsOk())
        return std::nullopt;
    const int dotsPerInch = static_cast<int>(kUnitsPerInch * snapshot.pixelScale + 0.5);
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
