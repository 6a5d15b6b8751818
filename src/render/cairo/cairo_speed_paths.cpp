/*
 * Offers one drawing its cairo line, dash and text drawers, or null when the toolkit release or
 * the context's renderer does not qualify, so callers must be ready to draw plainly.
 */
#include "cairo_speed_paths.h"

#include "batched_line_drawer.h"
#include "pango_text_drawer.h"
#include "repeated_dash_drawer.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/version.h>

namespace {

class CairoSpeedPaths final : public SpeedPaths {
public:
    CairoSpeedPaths(wxDC& dc, wxGraphicsContext& context)
        : lines_(dc, context), dashes_(dc, context, lines_), texts_(dc, context)
    {
    }

    LineDrawer& lines() override { return lines_; }
    LineDrawer& dashes() override { return dashes_; }
    TextDrawer& texts() override { return texts_; }

private:
    // Must stay declared before dashes_: members are built in declaration order, and dashes_ takes
    // lines_ in its constructor.
    BatchedLineDrawer lines_;
    RepeatedDashDrawer dashes_;
    PangoTextDrawer texts_;
};

}  // namespace

std::unique_ptr<SpeedPaths> cairoSpeedPathsFor(wxDC& dc)
{
    if (!speedPathsKnowToolkit(wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER))
        return nullptr;
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    // The null test comes first because the other two call through the pointer.
    if (context == nullptr || context->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        context->GetNativeContext() == nullptr)
        return nullptr;
    return std::make_unique<CairoSpeedPaths>(dc, *context);
}
