// The page as a PDF picture: one page the size of what the page draws, at
// the size the PNG pastes at, every line a vector and every text selectable
// text in an embedded font. Office programs paste it as a vector graphic.
#include "cairo_page_painter.h"
#include "pango_text_metrics.h"
#include "picture_description.h"
#include "picture_format.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <ctime>

namespace {

// The page's unit is a pixel of a 96-dpi screen; a PDF counts in points.
constexpr double kPointsPerUnit = 72.0 / 96.0;
// How far cairo's outline of a stroke may stray from it, in points.
constexpr double kExtentTolerancePoints = 1.0;

cairo_status_t appendTo(void* pdf, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(pdf)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The same page gives the same bytes: the document's date is the one that
// SOURCE_DATE_EPOCH names, as reproducible builds ask, and none otherwise
// (cairo would put in the current time).
void setCreationDate(cairo_surface_t* surface)
{
    std::string date;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    char* end = nullptr;
    const long long seconds = epoch != nullptr ? std::strtoll(epoch, &end, 10) : -1;
    if (epoch != nullptr && *epoch != '\0' && *end == '\0' && seconds >= 0) {
        const std::time_t time = static_cast<std::time_t>(seconds);
        std::tm utc{};
        if (gmtime_r(&time, &utc) != nullptr) {
            char text[32];
            std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
            date = text;
        }
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
}

std::optional<std::string> drawPdfPicture(const PageSnapshot& snapshot)
{
    std::string pdf;
    cairo_surface_t* const surface =
        cairo_pdf_surface_create_for_stream(appendTo, &pdf, snapshot.extent.width * kPointsPerUnit,
                                            snapshot.extent.height * kPointsPerUnit);
    setCreationDate(surface);
    const PictureDescription description = describePicture(snapshot);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, description.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR,
                                   description.creator.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT,
                                   description.settings.c_str());
    cairo_t* const cairo = cairo_create(surface);
    cairo_scale(cairo, kPointsPerUnit, kPointsPerUnit);
    // The tolerance only sets how finely cairo works out each stroke's
    // extent while it lays the page out (a pen's round ends as a polygon of
    // that many sides); the PDF holds the strokes themselves, with round
    // caps and joins for the viewer to draw. Cairo's default, a tenth of a
    // point, cuts each of the grid's several thousand dots' ends into eight
    // sides, three times over; a point's width gives the same bytes in two
    // thirds of the time.
    cairo_set_tolerance(cairo, kExtentTolerancePoints);
    if (cairo_status(cairo) == CAIRO_STATUS_SUCCESS) {
        cairo_translate(cairo, -snapshot.extent.left, -snapshot.extent.top);
        clearPage(cairo);
        PangoTextMetrics metrics(snapshot.fontScale);
        const std::unique_ptr<PagePainter> painter =
            makeCairoPagePainter(cairo, CairoTarget::vector, metrics.texts());
        replaySnapshot(snapshot, *painter);
    }
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || pdf.empty())
        return std::nullopt;
    return pdf;
}

}  // namespace

const PictureFormat kPdfFormat{"PDF", "pdf", drawPdfPicture};
