/*
 * Draws the panel's texts in the order statisticsPanelTexts gives them, through the painter's
 * shared text drawer, in the current font and colour.
 */
#include "statistics_panel_drawing.h"

#include "page_painter.h"
#include "panel_texts.h"

#include <wx/dc.h>

void drawStatisticsPanel(PagePainter& painter, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics)
{
    painter.dc.SetPen(*wxBLACK_PEN);
    for (const PageText& text : statisticsPanelTexts(parameters, statistics))
        painter.texts.draw(text);
}
