#pragma once

#include "page_text.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

// Selects a pen of width 1 made on the spot; the context keeps its copy.
inline void selectPen(wxDC& dc, const wxColour& colour, wxPenStyle style)
{
    dc.SetPen(wxPen(colour, 1, style));
}

// Draws a one-line text as wxDC::DrawText does. Where the device context
// has a graphics context (the screen, bitmaps) the text goes to it with the
// very calls the DC makes, but without the DC's bounding box, which costs a
// second layout of the text and which only a recorded picture reads.
inline void drawTextAt(wxDC& dc, const wxString& text, int x, int y)
{
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    if (context == nullptr || text.empty() || text.find('\n') != wxString::npos ||
        context->GetCompositionMode() != wxCOMPOSITION_OVER) {
        dc.DrawText(text, x, y);
        return;
    }
    if (dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT)
        context->DrawText(text, x, y);
    else
        context->DrawText(text, x, y, context->CreateBrush(wxBrush(dc.GetTextBackground())));
}

inline void drawPageText(wxDC& dc, const PageText& text)
{
    drawTextAt(dc, wxString::FromUTF8(text.text), text.x, text.y);
}
