#include "page_text_rendering.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

// Pango takes a cairo context's own font options over its surface's for
// every layout made on it, the toolkit's and the speed paths' alike.
void usePageTextRendering(wxDC& dc)
{
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    if (context == nullptr)
        return;
    auto* const cairo = static_cast<cairo_t*>(context->GetNativeContext());
    if (cairo == nullptr)
        return;
    cairo_font_options_t* const options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}
