/*
 * Draws the peak texts in the order peakTexts gives them and leaves red as the text colour.
 */
#include "peak_text_drawing.h"

#include "page_dc.h"
#include "peak_texts.h"

#include <wx/dc.h>

void drawPeakTexts(wxDC& dc, const PeakMarkers& markers, const SpectrumStatistics& statistics)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxRED);
    for (const PageText& text : peakTexts(markers, statistics))
        drawPageText(dc, text);
}
