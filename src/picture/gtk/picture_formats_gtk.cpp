#include "picture_format.h"

#include "toolkit_text_metrics.h"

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

// The toolkit measures as it draws: with a screen, at its resolution.
std::shared_ptr<PageTextMetrics> pictureTextMetrics(double)
{
    return makeToolkitTextMetrics();
}
