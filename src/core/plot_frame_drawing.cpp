/*
 * Lays the ground for the trace of a pass from an AxisLayout that already holds the position and
 * label of each line. drawPlotFrame works from back to front: the filled frame comes before both
 * grids, since a fill drawn after them would hide them.
 */
#include "plot_frame_drawing.h"

#include "page_geometry.h"
#include "page_painter.h"

namespace {

constexpr int kLevelTitleX = 28;
constexpr int kLevelTitleY = 118;
constexpr int kFrequencyTitleX = 400;
constexpr int kFrequencyTitleY = 645;

// The grid reaches a little past the frame; the ticks sit on the grid line.
constexpr int kGridLeftX = 45;
constexpr int kGridRightX = 856;
constexpr int kLeftTickStartX = 47;
constexpr int kRightTickEndX = 854;
constexpr int kFrequencyTickBottomY = 626;

constexpr DrawStyle kFrameStyle{};
constexpr DrawStyle kFrameFillStyle{PageColour::black, LineStyle::solid, true};
constexpr DrawStyle kGridStyle{PageColour::lightGrey, LineStyle::dotted};

void drawLabel(PagePainter& painter, const PageText& label)
{
    painter.text(label.text, label.x, label.y, kGridStyle);
}

// Each level line, its two ticks and its labels. The lines are 40 units
// apart, so nothing of one level touches another.
void drawLevelGrid(PagePainter& painter, const AxisLayout& axes)
{
    const PainterBlock block(painter);
    for (const LevelGridLine& line : axes.levelLines) {
        painter.line({kGridLeftX, line.y, kGridRightX, line.y}, kGridStyle);
        painter.line({kLeftTickStartX, line.y, page::kPlotLeftX, line.y}, kGridStyle);
        painter.line({page::kPlotRightX, line.y, kRightTickEndX, line.y}, kGridStyle);
        // Unlabelled levels still get their line and ticks; their label fields are not read.
        if (line.labelled) {
            drawLabel(painter, line.rightLabel);
            drawLabel(painter, line.leftLabel);
        }
    }
}

void drawFrequencyGrid(PagePainter& painter, const AxisLayout& axes)
{
    // The block is a local object, so it spans every tick and label drawn before the function
    // returns.
    const PainterBlock block(painter);
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        painter.line({tick.x, kFrequencyTickBottomY, tick.x, page::kPlotTopY}, kGridStyle);
        if (tick.labelled)
            drawLabel(painter, tick.label);
    }
}

}  // namespace

// drawSpectrumPage announces this rectangle as the later fill and drawPlotFrame fills it, so both
// must go on using this one function: announcing a larger area would drop draws that are still
// seen.
PageRect plotFrameRect()
{
    return {page::kPlotLeftX, page::kPlotTopY, page::kPlotRectWidthUnits,
            page::kPlotRectHeightUnits};
}

void drawPlotFrame(PagePainter& painter, const AxisLayout& axes)
{
    painter.text("P[dBm]", kLevelTitleX, kLevelTitleY, kFrameStyle);
    painter.rectangle(plotFrameRect(), kFrameFillStyle);
    drawLevelGrid(painter, axes);
    painter.text("frekvenca[MHz]", kFrequencyTitleX, kFrequencyTitleY, kGridStyle);
    drawFrequencyGrid(painter, axes);
}
