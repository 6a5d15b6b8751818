/*
 * Draws the numbered red markers and the blue power level lines over the trace, turning model
 * offsets into page coordinates through the page helpers. Solid ticks go straight to the device,
 * while dashed lines go through the painter's dash drawer, with the pen chosen beforehand.
 * drawMarkers puts the solid black pen and black text back; drawLevelLines leaves its dotted blue
 * pen and blue text selected.
 */
#include "peak_marker_drawing.h"

#include "page_geometry.h"
#include "page_painter.h"

#include <wx/dc.h>

namespace {

// With the marker at y = 100 the tick goes from 94 towards 106; wxDC::DrawLine leaves out the end
// point itself.
constexpr int kMarkerTickHalfUnits = 6;
constexpr int kMarkerLabelShiftX = 2;
constexpr int kMarkerLabelRaiseUnits = 20;

constexpr int kLevelLabelX = 887;
// wxDC places a text by its top, so a label is raised to sit beside its line: with the line at y =
// 300, "Pe" starts at 291 and the other level labels at 294.
constexpr int kSignalLabelRaiseUnits = 9;
constexpr int kLevelLabelRaiseUnits = 6;

void drawMarkerLabel(TextDrawer& texts, const wxString& label, const PeakMarker& marker)
{
    texts.draw(label, page::xOffsetToX(marker.xOffset) + kMarkerLabelShiftX,
               page::yOffsetToY(marker.yOffset) - kMarkerLabelRaiseUnits);
}

void drawTickMarker(PagePainter& painter, const wxString& label, const PeakMarker& marker)
{
    const int x = page::xOffsetToX(marker.xOffset);
    const int y = page::yOffsetToY(marker.yOffset);
    painter.dc.DrawLine(x, y - kMarkerTickHalfUnits, x, y + kMarkerTickHalfUnits);
    drawMarkerLabel(painter.texts(), label, marker);
}

// The line spans the full plot height whatever the marker's level; yOffset places only the label.
void drawEdgeMarker(PagePainter& painter, const wxString& label, const PeakMarker& marker)
{
    const int x = page::xOffsetToX(marker.xOffset);
    painter.dashes().draw({{x, page::kPlotBottomY, x, page::kPlotTopY}});
    drawMarkerLabel(painter.texts(), label, marker);
}

// The offset is taken from the top of the scale, so the lines agree with the trace only while both
// use the same statistics.
int levelLineY(double levelDbm, const SpectrumStatistics& statistics)
{
    return page::yOffsetToY(page::levelToYOffset(levelDbm, statistics.scaleTopDbm));
}

}  // namespace

void drawMarkers(PagePainter& painter, const PeakMarkers& markers)
{
    wxDC& dc = painter.dc;
    selectPen(dc, *wxRED, wxPENSTYLE_SOLID);
    dc.SetTextForeground(*wxRED);
    drawTickMarker(painter, "1", markers.peak);
    drawTickMarker(painter, "4", markers.leftSideLobe);

    selectPen(dc, *wxRED, wxPENSTYLE_SHORT_DASH);
    drawEdgeMarker(painter, "2", markers.lowerBandEdge);
    drawEdgeMarker(painter, "3", markers.upperBandEdge);

    // The next pass's frame writes its titles and labels without choosing a text colour, so red
    // left here would carry over into them.
    selectPen(dc, *wxBLACK, wxPENSTYLE_SOLID);
    dc.SetTextForeground(*wxBLACK);
}

void drawLevelLines(PagePainter& painter, const PeakMarkers& markers,
                    const SpectrumStatistics& statistics)
{
    wxDC& dc = painter.dc;
    LineDrawer& dashes = painter.dashes();
    const int lowerEdgeX = page::xOffsetToX(markers.lowerBandEdge.xOffset);
    const int upperEdgeX = page::xOffsetToX(markers.upperBandEdge.xOffset);

    selectPen(dc, *wxBLUE, wxPENSTYLE_SHORT_DASH);
    dc.SetTextForeground(*wxBLUE);
    const int signalY = levelLineY(statistics.signalPowerDbm, statistics);
    dashes.draw({{page::kPlotLeftX, signalY, page::kPlotRightX, signalY}});
    painter.texts().draw("Pe", kLevelLabelX, signalY - kSignalLabelRaiseUnits);

    // This pen serves both the in-band line, which runs between the band edges, and the
    // out-of-band line.
    selectPen(dc, *wxBLUE, wxPENSTYLE_DOT_DASH);
    const int inBandY = levelLineY(statistics.inBandPowerDbm, statistics);
    dashes.draw({{lowerEdgeX, inBandY, upperEdgeX, inBandY}});
    painter.texts().draw("Pe(B)", kLevelLabelX, inBandY - kLevelLabelRaiseUnits);

    const int outOfBandY = levelLineY(statistics.outOfBandPowerDbm, statistics);
    // Two pieces at one height, left and right of the band, keep the stretch between the edges
    // free.
    dashes.draw({{page::kPlotLeftX, outOfBandY, lowerEdgeX, outOfBandY}});
    dashes.draw({{upperEdgeX, outOfBandY, page::kPlotRightX, outOfBandY}});
    painter.texts().draw("Post", kLevelLabelX, outOfBandY - kLevelLabelRaiseUnits);

    selectPen(dc, *wxBLUE, wxPENSTYLE_DOT);
    const int noiseY = levelLineY(statistics.noiseInBandDbm, statistics);
    dashes.draw({{lowerEdgeX, noiseY, upperEdgeX, noiseY}});
    painter.texts().draw("Ne(B)", kLevelLabelX, noiseY - kLevelLabelRaiseUnits);
}
