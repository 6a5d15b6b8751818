#include "peak_markers.h"

#include "model_constants.h"
#include "page_geometry.h"

#include <cmath>

namespace {

void recordIfHigher(PeakMarker& marker, double angleRadians, int xOffset, double levelDbm,
                    int yOffset)
{
    if (levelDbm > marker.levelDbm)
        marker = PeakMarker{levelDbm, xOffset, yOffset, angleRadians};
}

}  // namespace

void resetMarkers(PeakMarkers& markers, double scaleBottomDbm)
{
    const PeakMarker start{scaleBottomDbm, 0, 0};
    markers = PeakMarkers{start, start, start, start};
}

void updateMarkers(PeakMarkers& markers, double halfBandRadians, double angleRadians, int xOffset,
                   double levelDbm, int yOffset)
{
    // One degree either side of each band edge; the sums are rounded as
    // doubles, so one, two or three neighbouring points can take part.
    if (std::fabs(angleRadians + halfBandRadians) < model::kDegreeRadians)
        recordIfHigher(markers.lowerBandEdge, angleRadians, xOffset, levelDbm, yOffset);
    if (std::fabs(angleRadians - halfBandRadians) < model::kDegreeRadians)
        recordIfHigher(markers.upperBandEdge, angleRadians, xOffset, levelDbm, yOffset);
    // Until a point takes part, the upper edge marker stands on the
    // frame's right edge.
    if (markers.upperBandEdge.xOffset == 0)
        markers.upperBandEdge.xOffset = page::kPlotSpanXUnits;
    // The null at -10 MHz itself is left out.
    if (angleRadians < -model::kPiRadians)
        recordIfHigher(markers.leftSideLobe, angleRadians, xOffset, levelDbm, yOffset);
    recordIfHigher(markers.peak, angleRadians, xOffset, levelDbm, yOffset);
}
