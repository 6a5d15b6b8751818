// The page as a device-independent bitmap, the picture every Windows
// program pastes: the PNG's pixels, with the PNG's resolution.
#include "picture_format.h"

#include "page_bitmap.h"
#include "png_text_chunks.h"

#include <wx/msw/dib.h>

#include <windows.h>

namespace {

constexpr int kTenthMillimetresPerInch = 254;

// A packed DIB: the header, then the rows, as CF_DIB holds it.
std::optional<std::string> drawDibPicture(const PageSnapshot& snapshot)
{
    const std::optional<wxBitmap> bitmap = drawPageBitmap(snapshot);
    if (!bitmap)
        return std::nullopt;
    const auto handle = static_cast<HBITMAP>(bitmap->GetHBITMAP());
    const std::size_t size = wxDIB::ConvertFromBitmap(nullptr, handle);
    if (size < sizeof(BITMAPINFOHEADER))
        return std::nullopt;
    std::string dib(size, '\0');
    auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
    if (wxDIB::ConvertFromBitmap(info, handle) != size)
        return std::nullopt;
    // It pastes at the size of the vector formats, at the resolution the
    // PNG states, rounded the same way.
    const int dotsPerInch = pictureDotsPerInch(snapshot.pixelScale);
    const LONG pixelsPerMetre = dotsPerInch * 10000 / kTenthMillimetresPerInch;
    info->bmiHeader.biXPelsPerMeter = pixelsPerMetre;
    info->bmiHeader.biYPelsPerMeter = pixelsPerMetre;
    return dib;
}

}  // namespace

const PictureFormat kDibFormat{"DIB", nullptr, drawDibPicture};
