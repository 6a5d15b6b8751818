/*
 * Draws the numbered red markers over a trace and, separately, the blue level lines with their
 * captions. Offsets from the plot's origin become page coordinates through the page helpers, so
 * markers and level lines share one mapping. Solid ticks go straight to the device context, while
 * dashed and dotted lines go through the caller's drawer. No pen is passed to that drawer, so the
 * matching pen is selected before it is called.
 */
#include "marker_drawing.h"

#include "dashed_line_drawer.h"
#include "page_dc.h"
#include "page_geometry.h"

#include <wx/dc.h>

namespace {

constexpr int kMarkerTickHalfUnits = 6;
constexpr int kMarkerLabelShiftX = 2;
// Text is placed by its top-left corner, so this lift puts the number above its point: a marker at
// (400, 300) gets its label at (402, 280).
constexpr int kMarkerLabelRaiseUnits = 20;

constexpr int kLevelLabelX = 887;
constexpr int kSignalLabelRaiseUnits = 9;
constexpr int kLevelLabelRaiseUnits = 6;

void drawMarkerLabel(wxDC& dc, const wxString& label, const PeakMarker& marker)
{
    drawTextAt(dc, label, page::xOffsetToX(marker.xOffset) + kMarkerLabelShiftX,
               page::yOffsetToY(marker.yOffset) - kMarkerLabelRaiseUnits);
}

void drawTickMarker(wxDC& dc, const wxString& label, const PeakMarker& marker)
{
    const int x = page::xOffsetToX(marker.xOffset);
    const int y = page::yOffsetToY(marker.yOffset);
    dc.DrawLine(x, y - kMarkerTickHalfUnits, x, y + kMarkerTickHalfUnits);
    drawMarkerLabel(dc, label, marker);
}

void drawEdgeMarker(wxDC& dc, const wxString& label, const PeakMarker& marker,
                    DashedLineDrawer& dashes)
{
    const int x = page::xOffsetToX(marker.xOffset);
    dashes.draw({{x, page::kPlotBottomY, x, page::kPlotTopY}});
    drawMarkerLabel(dc, label, marker);
}

// The scale top has to be the one the trace was drawn with, or the lines would not match its
// heights. Unlike traceSampleYOffset, this adds no clamp of its own.
int levelLineY(double levelDbm, const SpectrumStatistics& statistics)
{
    return page::yOffsetToY(page::levelToYOffset(levelDbm, statistics.scaleTopDbm));
}

}  // namespace

void drawMarkers(wxDC& dc, const PeakMarkers& markers, DashedLineDrawer& dashes)
{
    selectPen(dc, *wxRED, wxPENSTYLE_SOLID);
    dc.SetTextForeground(*wxRED);
    drawTickMarker(dc, "1", markers.peak);
    drawTickMarker(dc, "4", markers.leftSideLobe);

    selectPen(dc, *wxRED, wxPENSTYLE_SHORT_DASH);
    drawEdgeMarker(dc, "2", markers.lowerBandEdge, dashes);
    drawEdgeMarker(dc, "3", markers.upperBandEdge, dashes);

    selectPen(dc, *wxBLACK, wxPENSTYLE_SOLID);
    // drawPlotFrame sets no text colour before its axis title, so red left selected here would
    // carry over into the next pass.
    dc.SetTextForeground(*wxBLACK);
}

void drawLevelLines(wxDC& dc, const PeakMarkers& markers, const SpectrumStatistics& statistics,
                    DashedLineDrawer& dashes)
{
    // The same conversion as in drawEdgeMarker, so the cut lines end exactly on the dashed
    // band-edge lines.
    const int lowerEdgeX = page::xOffsetToX(markers.lowerBandEdge.xOffset);
    const int upperEdgeX = page::xOffsetToX(markers.upperBandEdge.xOffset);

    selectPen(dc, *wxBLUE, wxPENSTYLE_SHORT_DASH);
    dc.SetTextForeground(*wxBLUE);
    const int signalY = levelLineY(statistics.signalPowerDbm, statistics);
    dashes.draw({{page::kPlotLeftX, signalY, page::kPlotRightX, signalY}});
    dc.DrawText("Pe", kLevelLabelX, signalY - kSignalLabelRaiseUnits);

    selectPen(dc, *wxBLUE, wxPENSTYLE_DOT_DASH);
    const int inBandY = levelLineY(statistics.inBandPowerDbm, statistics);
    dashes.draw({{lowerEdgeX, inBandY, upperEdgeX, inBandY}});
    dc.DrawText("Pe(B)", kLevelLabelX, inBandY - kLevelLabelRaiseUnits);

    // Drawn in two pieces with the dot-dash pen still selected, leaving the band itself free for
    // the Pe(B) line.
    const int outOfBandY = levelLineY(statistics.outOfBandPowerDbm, statistics);
    dashes.draw({{page::kPlotLeftX, outOfBandY, lowerEdgeX, outOfBandY}});
    dashes.draw({{upperEdgeX, outOfBandY, page::kPlotRightX, outOfBandY}});
    dc.DrawText("Post", kLevelLabelX, outOfBandY - kLevelLabelRaiseUnits);

    selectPen(dc, *wxBLUE, wxPENSTYLE_DOT);
    // Spans the band only, like Pe(B); the level difference between these two lines is the snrDb
    // that computeBandPower stores.
    const int noiseY = levelLineY(statistics.noiseInBandDbm, statistics);
    dashes.draw({{lowerEdgeX, noiseY, upperEdgeX, noiseY}});
    dc.DrawText("Ne(B)", kLevelLabelX, noiseY - kLevelLabelRaiseUnits);
}
