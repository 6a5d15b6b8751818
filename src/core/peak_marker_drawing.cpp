/*
 * Draws the marks that lie over the trace: numbered markers, level lines and peak texts. Marker
 * offsets and levels in dBm are turned into page coordinates here, just before drawing.
 * drawMarkers runs in every pass, while drawLevelLines and drawPeakTexts follow the last pass and
 * take the markers that the passes return. The level lines are cut at the same band-edge x that
 * the edge markers use, so the two meet.
 */
#include "peak_marker_drawing.h"

#include "page_geometry.h"
#include "page_painter.h"
#include "peak_text_layout.h"

namespace {

// The tick reaches this far above and below the marked height: a marker at y 300 gets a line from
// 294 to 306.
constexpr int kMarkerTickHalfUnits = 6;
constexpr int kMarkerLabelShiftX = 2;
constexpr int kMarkerLabelRaiseUnits = 20;

constexpr int kLevelLabelX = 887;
// Raises are subtracted because y grows downwards, and a text is placed by its top left corner:
// with the line at y 300 this label starts at 291, the other level labels at 294.
constexpr int kSignalLabelRaiseUnits = 9;
constexpr int kLevelLabelRaiseUnits = 6;

constexpr DrawStyle kTickMarkerStyle{PageColour::red, LineStyle::solid, false, PageFont::text,
                                     PageColour::red};
constexpr DrawStyle kEdgeMarkerStyle{PageColour::red, LineStyle::shortDashed, false, PageFont::text,
                                     PageColour::red};
// The level lines share one colour, so the dash pattern tells them apart, and each label takes the
// style of its line.
constexpr DrawStyle levelLineStyle(LineStyle style)
{
    return {PageColour::blue, style, false, PageFont::text, PageColour::blue};
}
constexpr DrawStyle kPeakTextStyle{PageColour::black, LineStyle::solid, false, PageFont::text,
                                   PageColour::red};

// Tick and edge markers share this placement, so an edge marker's number sits at the height of its
// yOffset although its line ignores that height.
void drawMarkerLabel(PagePainter& painter, const char* label, const PeakMarker& marker,
                     const DrawStyle& style)
{
    painter.text(label, page::xOffsetToX(marker.xOffset) + kMarkerLabelShiftX,
                 page::yOffsetToY(marker.yOffset) - kMarkerLabelRaiseUnits, style);
}

void drawTickMarker(PagePainter& painter, const char* label, const PeakMarker& marker)
{
    const int x = page::xOffsetToX(marker.xOffset);
    const int y = page::yOffsetToY(marker.yOffset);
    painter.line({x, y - kMarkerTickHalfUnits, x, y + kMarkerTickHalfUnits}, kTickMarkerStyle);
    drawMarkerLabel(painter, label, marker, kTickMarkerStyle);
}

void drawEdgeMarker(PagePainter& painter, const char* label, const PeakMarker& marker)
{
    const int x = page::xOffsetToX(marker.xOffset);
    painter.line({x, page::kPlotBottomY, x, page::kPlotTopY}, kEdgeMarkerStyle);
    drawMarkerLabel(painter, label, marker, kEdgeMarkerStyle);
}

// The offset is measured from the same scale top that the axes are laid out with, so a level line
// agrees with the grid. The result is not limited here to the frame.
int levelLineY(double levelDbm, const SpectrumStatistics& statistics)
{
    return page::yOffsetToY(page::levelToYOffset(levelDbm, statistics.scaleTopDbm));
}

}  // namespace

void drawMarkers(PagePainter& painter, const PeakMarkers& markers)
{
    drawTickMarker(painter, "1", markers.peak);
    drawTickMarker(painter, "4", markers.leftSideLobe);
    drawEdgeMarker(painter, "2", markers.lowerBandEdge);
    drawEdgeMarker(painter, "3", markers.upperBandEdge);
}

void drawLevelLines(PagePainter& painter, const PeakMarkers& markers,
                    const SpectrumStatistics& statistics)
{
    const int lowerEdgeX = page::xOffsetToX(markers.lowerBandEdge.xOffset);
    const int upperEdgeX = page::xOffsetToX(markers.upperBandEdge.xOffset);

    const DrawStyle signal = levelLineStyle(LineStyle::shortDashed);
    const int signalY = levelLineY(statistics.signalPowerDbm, statistics);
    painter.line({page::kPlotLeftX, signalY, page::kPlotRightX, signalY}, signal);
    painter.text("Pe", kLevelLabelX, signalY - kSignalLabelRaiseUnits, signal);

    const DrawStyle band = levelLineStyle(LineStyle::dotDashed);
    const int inBandY = levelLineY(statistics.inBandPowerDbm, statistics);
    painter.line({lowerEdgeX, inBandY, upperEdgeX, inBandY}, band);
    painter.text("Pe(B)", kLevelLabelX, inBandY - kLevelLabelRaiseUnits, band);

    // This level leaves out the band: with edges at x 300 and 600, one piece ends at 300 and the
    // other starts at 600, and the in-band lines cover the span between.
    const int outOfBandY = levelLineY(statistics.outOfBandPowerDbm, statistics);
    painter.line({page::kPlotLeftX, outOfBandY, lowerEdgeX, outOfBandY}, band);
    painter.line({upperEdgeX, outOfBandY, page::kPlotRightX, outOfBandY}, band);
    painter.text("Post", kLevelLabelX, outOfBandY - kLevelLabelRaiseUnits, band);

    const DrawStyle noise = levelLineStyle(LineStyle::dotted);
    const int noiseY = levelLineY(statistics.noiseInBandDbm, statistics);
    painter.line({lowerEdgeX, noiseY, upperEdgeX, noiseY}, noise);
    painter.text("Ne(B)", kLevelLabelX, noiseY - kLevelLabelRaiseUnits, noise);
}

void drawPeakTexts(PagePainter& painter, const PeakMarkers& markers,
                   const SpectrumStatistics& statistics)
{
    for (const PageText& text : peakTexts(markers, statistics))
        painter.text(text.text, text.x, text.y, kPeakTextStyle);
}
