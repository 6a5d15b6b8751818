#include "pango_text_metrics.h"
#include "picture_drawing_session.h"
#include "picture_format.h"

// What programs on a free desktop paste: Inkscape takes the SVG, image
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

// Measured as the PNG and the PDF lay their texts out.
std::shared_ptr<PageTextMetrics> pictureTextMetrics(double resolutionScale)
{
    return std::make_shared<PangoTextMetrics>(resolutionScale);
}

// cairo draws without a window or a display: there is nothing to start.
PictureDrawingSession::PictureDrawingSession(const char*) : ok_(true) {}
PictureDrawingSession::~PictureDrawingSession() = default;
