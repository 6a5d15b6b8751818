#include "toolkit_cairo_painter.h"

#include "cairo_page_painter.h"
#include "forwarding_painter.h"

#include <gdk/gdk.h>
#include <wx/dc.h>
#include <wx/graphics.h>

// The screen's font resolution over 96, where there is a screen.
double desktopFontResolutionScale()
{
    GdkScreen* const screen = gdk_screen_get_default();
    if (screen == nullptr)
        return 1.0;
    const double dotsPerInch = gdk_screen_get_resolution(screen);
    // GTK has -1 where no resolution is set, which the toolkit would scale by.
    return dotsPerInch > 0 ? dotsPerInch / 96.0 : 1.0;
}

namespace {

struct OwnedTexts {
    explicit OwnedTexts(double resolutionScale) : texts(resolutionScale) {}
    PangoPageText texts;
};

// The painter with the page's texts it draws with, for one drawing.
class ToolkitCairoPainter final : private OwnedTexts, public ForwardingPainter {
public:
    ToolkitCairoPainter(cairo_t* cairo, double resolutionScale)
        : OwnedTexts(resolutionScale),
          ForwardingPainter(makeCairoPagePainter(cairo, CairoTarget::raster, texts))
    {
    }
};

}  // namespace

std::unique_ptr<PagePainter> makeToolkitCairoPainter(wxDC& dc)
{
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    if (context == nullptr || context->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return nullptr;
    auto* const cairo = static_cast<cairo_t*>(context->GetNativeContext());
    if (cairo == nullptr || cairo_status(cairo) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return std::make_unique<ToolkitCairoPainter>(cairo, desktopFontResolutionScale());
}
