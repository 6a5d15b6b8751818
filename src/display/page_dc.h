#pragma once

#include "page_text.h"

#include <wx/dc.h>
#include <wx/pen.h>

// Selects a pen of width 1 made on the spot; the context keeps its copy.
inline void selectPen(wxDC& dc, const wxColour& colour, wxPenStyle style)
{
    dc.SetPen(wxPen(colour, 1, style));
}

inline void drawPageText(wxDC& dc, const PageText& text)
{
    dc.DrawText(wxString::FromUTF8(text.text), text.x, text.y);
}
