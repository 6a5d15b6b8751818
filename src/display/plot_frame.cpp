#include "plot_frame.h"

#include "dashed_line_drawer.h"
#include "dotted_line_pieces.h"
#include "line_batch.h"
#include "page_dc.h"
#include "page_geometry.h"

#include <wx/brush.h>
#include <wx/dc.h>

#include <vector>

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

AxisLine levelGridLine(const LevelGridLine& line)
{
    return {kGridLeftX, line.y, kGridRightX, line.y};
}

AxisLine frequencyGridLine(const FrequencyTick& tick)
{
    return {tick.x, kFrequencyTickBottomY, tick.x, page::kPlotTopY};
}

void drawLevelLabels(wxDC& dc, const LevelGridLine& line)
{
    if (line.labelled) {
        drawPageText(dc, line.rightLabel);
        drawPageText(dc, line.leftLabel);
    }
}

// Each grid line, then its ticks and labels, one by one: the order a
// recorded picture keeps.
void drawLevelGridLineByLine(wxDC& dc, const AxisLayout& axes)
{
    for (const LevelGridLine& line : axes.levelLines) {
        const AxisLine grid = levelGridLine(line);
        dc.DrawLine(grid.fromX, grid.fromY, grid.toX, grid.toY);
        dc.DrawLine(kLeftTickStartX, line.y, page::kPlotLeftX, line.y);
        dc.DrawLine(page::kPlotRightX, line.y, kRightTickEndX, line.y);
        drawLevelLabels(dc, line);
    }
}

void drawFrequencyTicksOneByOne(wxDC& dc, const AxisLayout& axes)
{
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        const AxisLine grid = frequencyGridLine(tick);
        dc.DrawLine(grid.fromX, grid.fromY, grid.toX, grid.toY);
        if (tick.labelled)
            drawPageText(dc, tick.label);
    }
}

// The dotted lines (whole, or with the interior left out only the dots the
// next frame fill leaves showing) through the grid drawer. The level lines
// are 40 units apart, so the lines of one kind touch no pixel in common and
// go out together; whatever shares pixels (a grid line and its ticks, a
// line and its label) keeps its order.
void addGridLine(std::vector<AxisLine>& lines, const AxisLine& line, FrameInterior interior)
{
    if (interior == FrameInterior::drawn) {
        lines.push_back(line);
        return;
    }
    for (const AxisLine& piece : dottedPiecesOutsideInterior(line))
        lines.push_back(piece);
}

void drawLevelGridTogether(wxDC& dc, const AxisLayout& axes, FrameInterior interior,
                           DashedLineDrawer& dashes)
{
    std::vector<AxisLine> gridLines;
    std::vector<AxisLine> ticks;
    for (const LevelGridLine& line : axes.levelLines) {
        addGridLine(gridLines, levelGridLine(line), interior);
        ticks.push_back({kLeftTickStartX, line.y, page::kPlotLeftX, line.y});
        ticks.push_back({page::kPlotRightX, line.y, kRightTickEndX, line.y});
    }
    dashes.draw(gridLines);
    drawSeparateLines(dc, ticks);
    for (const LevelGridLine& line : axes.levelLines)
        drawLevelLabels(dc, line);
}

void drawFrequencyTicksTogether(wxDC& dc, const AxisLayout& axes, FrameInterior interior,
                                DashedLineDrawer& dashes)
{
    std::vector<AxisLine> gridLines;
    for (const FrequencyTick& tick : axes.frequencyTicks)
        addGridLine(gridLines, frequencyGridLine(tick), interior);
    dashes.draw(gridLines);
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        if (tick.labelled)
            drawPageText(dc, tick.label);
    }
}

}  // namespace

void drawPlotFrame(wxDC& dc, const AxisLayout& axes, FrameInterior interior,
                   DashedLineDrawer& dashes)
{
    // Without a graphics context (a recorded picture) every call goes out
    // in the order of the plain drawing.
    const bool oneByOne = dc.GetGraphicsContext() == nullptr && interior == FrameInterior::drawn;
    dc.SetPen(*wxBLACK_PEN);
    drawTextAt(dc, "P[dBm]", kLevelTitleX, kLevelTitleY);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(page::kPlotLeftX, page::kPlotTopY, page::kPlotRectWidthUnits,
                     page::kPlotRectHeightUnits);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);

    selectPen(dc, *wxLIGHT_GREY, wxPENSTYLE_DOT);
    if (oneByOne)
        drawLevelGridLineByLine(dc, axes);
    else
        drawLevelGridTogether(dc, axes, interior, dashes);
    drawTextAt(dc, "frekvenca[MHz]", kFrequencyTitleX, kFrequencyTitleY);
    if (oneByOne)
        drawFrequencyTicksOneByOne(dc, axes);
    else
        drawFrequencyTicksTogether(dc, axes, interior, dashes);

    selectPen(dc, *wxBLACK, wxPENSTYLE_SOLID);
}
