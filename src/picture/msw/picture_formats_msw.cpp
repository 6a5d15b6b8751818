#include "picture_format.h"

#include <windows.h>

// What Windows programs paste: office programs take the metafile, image
// programs and browsers the PNG first and the bitmap otherwise. The SVG
// is for files only.
const std::vector<PictureFormat>& pictureFormats()
{
    static const std::vector<PictureFormat> formats{
        offeredAs(kEmfFormat, {CF_ENHMETAFILE}),
        offeredAs(kPngFormat, {0, "PNG"}),
        offeredAs(kDibFormat, {CF_DIB}),
        kSvgFormat,
    };
    return formats;
}
