/*
 * Draws the top of the page. drawPageHeader must run first: drawStatisticsPanel sets only the pen
 * and writes its texts in the font, colour and transparent background that the header left
 * selected.
 */
#include "panel_drawing.h"

#include "page_fonts.h"
#include "page_painter.h"
#include "panel_layout.h"

#include <wx/brush.h>
#include <wx/dc.h>

namespace {

constexpr int kTitlePoints = 12;
constexpr int kTextPoints = 9;

}  // namespace

void drawPageHeader(PagePainter& painter)
{
    wxDC& dc = painter.dc;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    selectPen(dc, *wxBLACK, wxPENSTYLE_SOLID);
    dc.SetFont(pageFont(kTitlePoints, wxFONTWEIGHT_BOLD));
    painter.texts().draw(pageTitle());  // in the text colour the settings gave
    dc.SetFont(pageFont(kTextPoints, wxFONTWEIGHT_NORMAL));
    // Set only after the title, which would otherwise lose the colour that was current on entry.
    dc.SetTextForeground(*wxBLACK);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

void drawStatisticsPanel(PagePainter& painter, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics)
{
    painter.dc.SetPen(*wxBLACK_PEN);
    for (const PageText& text : statisticsPanelTexts(parameters, statistics))
        painter.texts().draw(text);
}
