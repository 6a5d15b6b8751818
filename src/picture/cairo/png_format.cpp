// The page as a PNG picture: the screen's drawing on an image surface at
// the desktop's scale, with a resolution that makes it paste at the size of
// the vector formats.
#include "cairo_page_painter.h"
#include "pango_text_metrics.h"
#include "picture_format.h"
#include "png_encoding.h"
#include "png_text_chunks.h"

#include <cairo.h>

namespace {

std::optional<std::string> drawPngPicture(const PageSnapshot& snapshot)
{
    const DrawnExtent& extent = snapshot.extent;
    const double scale = snapshot.pixelScale;
    cairo_surface_t* const surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(extent.width * scale + 0.5),
                                   static_cast<int>(extent.height * scale + 0.5));
    cairo_t* const cairo = cairo_create(surface);
    std::optional<std::string> png;
    if (cairo_status(cairo) == CAIRO_STATUS_SUCCESS) {
        cairo_scale(cairo, scale, scale);
        cairo_translate(cairo, -extent.left, -extent.top);
        clearPage(cairo);
        PangoTextMetrics metrics(snapshot.fontScale);
        {
            const std::unique_ptr<PagePainter> painter =
                makeCairoPagePainter(cairo, CairoTarget::raster, metrics.texts());
            replaySnapshot(snapshot, *painter);
        }
        cairo_surface_flush(surface);
        png = encodePng(surface, pictureDotsPerInch(scale));
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!png || !describePng(*png, describePicture(snapshot)))
        return std::nullopt;
    return png;
}

}  // namespace

const PictureFormat kPngFormat{"PNG", "png", drawPngPicture};
