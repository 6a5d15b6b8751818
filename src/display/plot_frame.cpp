#include "plot_frame.h"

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

void drawLevelGrid(wxDC& dc, const AxisLayout& axes)
{
    for (const LevelGridLine& line : axes.levelLines) {
        const AxisLine grid = levelGridLine(line);
        dc.DrawLine(grid.fromX, grid.fromY, grid.toX, grid.toY);
        dc.DrawLine(kLeftTickStartX, line.y, page::kPlotLeftX, line.y);
        dc.DrawLine(page::kPlotRightX, line.y, kRightTickEndX, line.y);
        drawLevelLabels(dc, line);
    }
}

void drawFrequencyTicks(wxDC& dc, const AxisLayout& axes)
{
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        const AxisLine grid = frequencyGridLine(tick);
        dc.DrawLine(grid.fromX, grid.fromY, grid.toX, grid.toY);
        if (tick.labelled)
            drawPageText(dc, tick.label);
    }
}

// Without the interior: only the grid dots the next frame fill leaves
// showing. The level lines are 40 units apart, so the lines of one kind
// touch no pixel in common and go out together; whatever shares pixels
// (a grid line and its ticks, a line and its label) keeps its order.
void drawLevelGridOutside(wxDC& dc, const AxisLayout& axes)
{
    std::vector<AxisLine> gridPieces;
    std::vector<AxisLine> ticks;
    for (const LevelGridLine& line : axes.levelLines) {
        for (const AxisLine& piece : dottedPiecesOutsideInterior(levelGridLine(line)))
            gridPieces.push_back(piece);
        ticks.push_back({kLeftTickStartX, line.y, page::kPlotLeftX, line.y});
        ticks.push_back({page::kPlotRightX, line.y, kRightTickEndX, line.y});
    }
    drawSeparateLines(dc, gridPieces);
    drawSeparateLines(dc, ticks);
    for (const LevelGridLine& line : axes.levelLines)
        drawLevelLabels(dc, line);
}

void drawFrequencyTicksOutside(wxDC& dc, const AxisLayout& axes)
{
    std::vector<AxisLine> gridPieces;
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        for (const AxisLine& piece : dottedPiecesOutsideInterior(frequencyGridLine(tick)))
            gridPieces.push_back(piece);
    }
    drawSeparateLines(dc, gridPieces);
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        if (tick.labelled)
            drawPageText(dc, tick.label);
    }
}

}  // namespace

void drawPlotFrame(wxDC& dc, const AxisLayout& axes, FrameInterior interior)
{
    dc.SetPen(*wxBLACK_PEN);
    drawTextAt(dc, "P[dBm]", kLevelTitleX, kLevelTitleY);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(page::kPlotLeftX, page::kPlotTopY, page::kPlotRectWidthUnits,
                     page::kPlotRectHeightUnits);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);

    selectPen(dc, *wxLIGHT_GREY, wxPENSTYLE_DOT);
    if (interior == FrameInterior::drawn)
        drawLevelGrid(dc, axes);
    else
        drawLevelGridOutside(dc, axes);
    drawTextAt(dc, "frekvenca[MHz]", kFrequencyTitleX, kFrequencyTitleY);
    if (interior == FrameInterior::drawn)
        drawFrequencyTicks(dc, axes);
    else
        drawFrequencyTicksOutside(dc, axes);

    selectPen(dc, *wxBLACK, wxPENSTYLE_SOLID);
}
