#include "plot_frame.h"

#include "dotted_line_pieces.h"
#include "page_dc.h"
#include "page_geometry.h"

#include <wx/brush.h>
#include <wx/dc.h>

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

// A dotted grid line, or only its dots that the next frame fill leaves
// showing.
void drawGridLine(wxDC& dc, const AxisLine& line, FrameInterior interior)
{
    if (interior == FrameInterior::drawn) {
        dc.DrawLine(line.fromX, line.fromY, line.toX, line.toY);
        return;
    }
    for (const AxisLine& piece : dottedPiecesOutsideInterior(line))
        dc.DrawLine(piece.fromX, piece.fromY, piece.toX, piece.toY);
}

void drawLevelGrid(wxDC& dc, const AxisLayout& axes, FrameInterior interior)
{
    for (const LevelGridLine& line : axes.levelLines) {
        drawGridLine(dc, {kGridLeftX, line.y, kGridRightX, line.y}, interior);
        dc.DrawLine(kLeftTickStartX, line.y, page::kPlotLeftX, line.y);
        dc.DrawLine(page::kPlotRightX, line.y, kRightTickEndX, line.y);
        if (line.labelled) {
            drawPageText(dc, line.rightLabel);
            drawPageText(dc, line.leftLabel);
        }
    }
}

void drawFrequencyTicks(wxDC& dc, const AxisLayout& axes, FrameInterior interior)
{
    for (const FrequencyTick& tick : axes.frequencyTicks) {
        drawGridLine(dc, {tick.x, kFrequencyTickBottomY, tick.x, page::kPlotTopY}, interior);
        if (tick.labelled)
            drawPageText(dc, tick.label);
    }
}

}  // namespace

void drawPlotFrame(wxDC& dc, const AxisLayout& axes, FrameInterior interior)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawText("P[dBm]", kLevelTitleX, kLevelTitleY);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(page::kPlotLeftX, page::kPlotTopY, page::kPlotRectWidthUnits,
                     page::kPlotRectHeightUnits);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);

    selectPen(dc, *wxLIGHT_GREY, wxPENSTYLE_DOT);
    drawLevelGrid(dc, axes, interior);
    dc.DrawText("frekvenca[MHz]", kFrequencyTitleX, kFrequencyTitleY);
    drawFrequencyTicks(dc, axes, interior);

    selectPen(dc, *wxBLACK, wxPENSTYLE_SOLID);
}
