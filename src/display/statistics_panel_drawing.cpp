#include "statistics_panel_drawing.h"

#include "page_dc.h"
#include "panel_texts.h"

#include <wx/dc.h>

void drawStatisticsPanel(wxDC& dc, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics)
{
    dc.SetPen(*wxBLACK_PEN);
    for (const PageText& text : statisticsPanelTexts(parameters, statistics))
        drawPageText(dc, text);
}
