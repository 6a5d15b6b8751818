/*
 * Gives a device context a pen of width 1.
 */
#include "page_painter.h"

#include <wx/dc.h>

void selectPen(wxDC& dc, const wxColour& colour, wxPenStyle style)
{
    dc.SetPen(wxPen(colour, 1, style));
}
