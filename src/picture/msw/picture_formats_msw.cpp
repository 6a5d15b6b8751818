#include "picture_format.h"

#include "toolkit_text_metrics.h"

#include <windows.h>

// What Windows programs paste: office programs take the metafile, image
// programs and browsers the PNG first and the bitmap otherwise. The SVG
// is for files only.
const std::vector<PictureFormat>& pictureFormats()
{
    static const std::vector<PictureFormat> formats{
        offeredAs(kEmfFormat, {nullptr, CF_ENHMETAFILE}),
        offeredAs(kPngFormat, {nullptr, 0, "PNG"}),
        offeredAs(kDibFormat, {nullptr, CF_DIB}),
        kSvgFormat,
    };
    return formats;
}

// GDI measures as it draws, at the screen's resolution.
std::shared_ptr<PageTextMetrics> pictureTextMetrics(double)
{
    return makeToolkitTextMetrics();
}
