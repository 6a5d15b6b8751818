#include "separate_segment_page.h"

#include "device_painter.h"
#include "forwarding_painter.h"
#include "spectrum_page.h"
#include "toolkit_cairo_painter.h"

#include <wx/dc.h>

namespace {

// The screen's painter with every pass drawn whole and each trace segment
// drawn on its own, one device call per segment: a solid line goes to the
// device's DrawLine in any direction.
class SeparateSegments final : public ForwardingPainter {
public:
    using ForwardingPainter::ForwardingPainter;

    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override
    {
        for (std::size_t i = 1; i < vertices.size(); ++i)
            next_.line({vertices[i - 1].x, vertices[i - 1].y, vertices[i].x, vertices[i].y}, style);
    }
};

std::unique_ptr<PagePainter> screenPainter(wxDC& dc)
{
    if (std::unique_ptr<PagePainter> cairo = makeToolkitCairoPainter(dc))
        return cairo;
    return std::make_unique<DevicePainter>(dc);
}

}  // namespace

void drawSeparateSegmentPage(wxDC& dc, const ModelParameters& parameters, RandomSource& random)
{
    SeparateSegments painter(screenPainter(dc));
    drawSpectrumPage(painter, parameters, random);
}
