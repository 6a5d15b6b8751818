/*
 * Writes the peak texts one by one in the order the layout gives, after choosing their colour.
 */
#include "peak_text_drawing.h"

#include "page_painter.h"
#include "peak_text_layout.h"

#include <wx/dc.h>

void drawPeakTexts(PagePainter& painter, const PeakMarkers& markers,
                   const SpectrumStatistics& statistics)
{
    wxDC& dc = painter.dc;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxRED);
    for (const PageText& text : peakTexts(markers, statistics))
        painter.texts().draw(text);
}
