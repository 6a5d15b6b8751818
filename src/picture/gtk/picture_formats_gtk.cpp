#include "picture_format.h"

// What programs on a GTK desktop paste: Inkscape takes the SVG, image
// programs and browsers the PNG, office programs the PDF.
const std::vector<PictureFormat>& pictureFormats()
{
    static const std::vector<PictureFormat> formats{
        offeredAs(kSvgFormat, {"image/svg+xml"}),
        offeredAs(kPngFormat, {"image/png"}),
        offeredAs(kPdfFormat, {"application/pdf"}),
    };
    return formats;
}
