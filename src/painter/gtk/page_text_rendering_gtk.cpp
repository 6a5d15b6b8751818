/*
 * Passes a device's native cairo context to the cairo overload; the renderer check comes first
 * because GetNativeContext returns an untyped pointer.
 */
#include "page_text_rendering.h"

#include "pango_page_text.h"

#include <wx/dc.h>
#include <wx/graphics.h>

void usePageTextRendering(wxDC& dc)
{
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    if (context == nullptr || context->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return;
    auto* const cairo = static_cast<cairo_t*>(context->GetNativeContext());
    if (cairo != nullptr)
        usePageTextRendering(cairo);
}
