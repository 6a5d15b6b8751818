#include "plot_frame_drawing.h"

#include "dotted_line_pieces.h"
#include "page_geometry.h"
#include "page_painter.h"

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

void drawLevelLabels(TextDrawer& texts, const LevelGridLine& line)
{
    if (line.labelled) {
        texts.draw(line.rightLabel);
        texts.draw(line.leftLabel);
    }
}

// Each grid line, then its ticks and labels, one by one: the order a
// recorded picture keeps.
void drawLevelGridLineByLine(PagePainter& painter, const AxisLayout& axes)
{
    wxDC& dc = painter.dc;
    for (const LevelGridLine& line : axes.levelLines) {
        const AxisLine grid = levelGridLine(line);
        dc.DrawLine(grid.fromX, grid.fromY, grid.toX, grid.toY);
        dc.DrawLine(kLeftTickStartX, line.y, page::kPlotLeftX, line.y);
        dc.DrawLine(page::kPlotRightX, line.y, kRightTickEndX, line.y);
        drawLevelLabels(painter.texts(), line);
    }
}

void drawFrequencyTicksOneByOne(PagePainter& painter, const AxisLayout& axes)
{
    wxDC& dc = painter.dc;
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        const AxisLine grid = frequencyGridLine(tick);
        dc.DrawLine(grid.fromX, grid.fromY, grid.toX, grid.toY);
        if (tick.labelled)
            painter.texts().draw(tick.label);
    }
}

// The dotted lines (whole, or with the interior left out only the dots the
// next frame fill leaves showing) through the dash drawer. The level lines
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

void drawLevelGridTogether(PagePainter& painter, const AxisLayout& axes, FrameInterior interior)
{
    std::vector<AxisLine> gridLines;
    std::vector<AxisLine> ticks;
    for (const LevelGridLine& line : axes.levelLines) {
        addGridLine(gridLines, levelGridLine(line), interior);
        ticks.push_back({kLeftTickStartX, line.y, page::kPlotLeftX, line.y});
        ticks.push_back({page::kPlotRightX, line.y, kRightTickEndX, line.y});
    }
    painter.dashes().draw(gridLines);
    painter.lines().draw(ticks);
    for (const LevelGridLine& line : axes.levelLines)
        drawLevelLabels(painter.texts(), line);
}

void drawFrequencyTicksTogether(PagePainter& painter, const AxisLayout& axes,
                                FrameInterior interior)
{
    std::vector<AxisLine> gridLines;
    for (const FrequencyTick& tick : axes.frequencyTicks)
        addGridLine(gridLines, frequencyGridLine(tick), interior);
    painter.dashes().draw(gridLines);
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        if (tick.labelled)
            painter.texts().draw(tick.label);
    }
}

}  // namespace

void drawPlotFrame(PagePainter& painter, const AxisLayout& axes, FrameInterior interior)
{
    wxDC& dc = painter.dc;
    // On the plain paths every call goes out in the page's own order.
    const bool oneByOne = painter.oneCallAtATime() && interior == FrameInterior::drawn;
    dc.SetPen(*wxBLACK_PEN);
    painter.texts().draw("P[dBm]", kLevelTitleX, kLevelTitleY);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(page::kPlotLeftX, page::kPlotTopY, page::kPlotRectWidthUnits,
                     page::kPlotRectHeightUnits);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);

    selectPen(dc, *wxLIGHT_GREY, wxPENSTYLE_DOT);
    if (oneByOne)
        drawLevelGridLineByLine(painter, axes);
    else
        drawLevelGridTogether(painter, axes, interior);
    painter.texts().draw("frekvenca[MHz]", kFrequencyTitleX, kFrequencyTitleY);
    if (oneByOne)
        drawFrequencyTicksOneByOne(painter, axes);
    else
        drawFrequencyTicksTogether(painter, axes, interior);

    selectPen(dc, *wxBLACK, wxPENSTYLE_SOLID);
}
