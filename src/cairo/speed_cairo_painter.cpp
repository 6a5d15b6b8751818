/*
 * Draws lines and texts at once outside a block, and between beginBlock and endBlock only queues
 * them. endBlock then draws the queued lines grouped by style, and after them the texts in the
 * order they came. Both ways end in drawLines and drawText, which choose between plain strokes and
 * repeated dashes and take layouts from the shared store. Rectangles, points and polylines are not
 * queued, so inside a block they land beneath lines queued before them.
 */
#include "speed_cairo_painter.h"

// The callback holds this painter's address, so the painter has to stay where it was built.
SpeedCairoPainter::SpeedCairoPainter(cairo_t* cairo, CairoTarget target, PangoPageText& texts)
    : PlainCairoPainter(cairo, target, texts),
      dashes_(cairo_, penOffset_,
              [this](const std::vector<AxisLine>& lines, const DrawStyle& style) {
                  strokeLines(lines, style);
              }),
      layouts_(cairo_, texts_)
{
}

void SpeedCairoPainter::beginBlock()
{
    inBlock_ = true;
}

void SpeedCairoPainter::endBlock()
{
    inBlock_ = false;
    drawBlockLines();
    for (const BlockText& text : blockTexts_)
        drawText(text.text, text.x, text.y, text.style);
    blockLines_.clear();
    blockTexts_.clear();
}

void SpeedCairoPainter::line(const AxisLine& line, const DrawStyle& style)
{
    if (inBlock_)
        blockLines_.push_back({line, style});
    else
        drawLines({line}, style);
}

void SpeedCairoPainter::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (inBlock_)
        blockTexts_.push_back({text, x, y, style});
    else
        drawText(text, x, y, style);
}

PageSize SpeedCairoPainter::textSize(const std::string& text, PageFont font)
{
    // Pango would give an empty text the height of a line.
    if (text.empty())
        return {};
    return layoutSize(layouts_.get(text, font));
}

void SpeedCairoPainter::drawLines(const std::vector<AxisLine>& lines, const DrawStyle& style)
{
    if (style.lineStyle == LineStyle::solid)
        strokeLines(lines, style);
    else
        dashes_.draw(lines, style);
}

void SpeedCairoPainter::drawText(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (!text.empty())
        showText(layouts_.get(text, style.font), x, y, style.textColour);
}

// The block's lines of each style in one go, styles in their first draw's
// order: within a block, lines that share a pixel share a style.
void SpeedCairoPainter::drawBlockLines()
{
    std::vector<bool> drawn(blockLines_.size(), false);
    std::vector<AxisLine> sameStyle;
    for (std::size_t first = 0; first < blockLines_.size(); ++first) {
        if (drawn[first])
            continue;
        const DrawStyle& style = blockLines_[first].style;
        sameStyle.clear();
        for (std::size_t i = first; i < blockLines_.size(); ++i) {
            if (!drawn[i] && blockLines_[i].style == style) {
                sameStyle.push_back(blockLines_[i].line);
                drawn[i] = true;
            }
        }
        drawLines(sameStyle, style);
    }
}
