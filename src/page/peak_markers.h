#pragma once

// The four peak markers of one page drawing: what level each has reached
// and where. Offsets are those of the page geometry: x from the frame's
// left edge, y above its bottom edge.
struct PeakMarker {
    double levelDbm = 0;
    int xOffset = 0;
    int yOffset = 0;
    // Of the trace point it stands on, once one has beaten the start
    // level; read by the trace report, not by the drawing.
    double angleRadians = 0;
};

struct PeakMarkers {
    PeakMarker peak;           // "1": the highest level of the trace
    PeakMarker lowerBandEdge;  // "2": at -B/2
    PeakMarker upperBandEdge;  // "3": at +B/2
    PeakMarker leftSideLobe;   // "4": the highest level below -10 MHz
};

// Once per page drawing, before the first pass: every level starts at the
// scale bottom, every offset at 0. The band-edge markers keep their place
// across the passes of the drawing, like the other two, so in dynamic mode
// they stay on the band edges instead of falling back to the frame edges.
void resetMarkers(PeakMarkers& markers, double scaleBottomDbm);

// One trace point, after its samples: its angle, its column offset, and
// the level and y offset of its last sample. Levels must beat the recorded
// one strictly, so on a tie the earlier point keeps the marker.
void updateMarkers(PeakMarkers& markers, double halfBandRadians, double angleRadians, int xOffset,
                   double levelDbm, int yOffset);
