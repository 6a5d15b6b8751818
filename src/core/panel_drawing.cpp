/*
 * Draws the text parts of the page above the plot: each piece arrives with its words and position
 * already worked out, and only the style is chosen here, the title font for the header and the
 * default style for the panel.
 */
#include "panel_drawing.h"

#include "page_painter.h"
#include "panel_layout.h"

namespace {

constexpr DrawStyle kTitleStyle{PageColour::black, LineStyle::solid, false, PageFont::title,
                                PageColour::black};
constexpr DrawStyle kPanelStyle{};

void drawText(PagePainter& painter, const PageText& text, const DrawStyle& style)
{
    painter.text(text.text, text.x, text.y, style);
}

}  // namespace

void drawPageHeader(PagePainter& painter)
{
    drawText(painter, pageTitle(), kTitleStyle);
}

void drawStatisticsPanel(PagePainter& painter, const ModelParameters& parameters,
                         const SpectrumStatistics& statistics)
{
    for (const PageText& text : statisticsPanelTexts(parameters, statistics))
        drawText(painter, text, kPanelStyle);
}
