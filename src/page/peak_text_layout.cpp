/*
 * Turns the markers a drawing has gathered into three positioned lines of text, one below the
 * other, with the band edge and side lobe also given as differences from the peak.
 */
#include "peak_text_layout.h"

namespace {

// In the frame's top-left corner, a text line apart.
constexpr int kPeakTextX = 60;
constexpr int kPeakTextY = 150;
constexpr int kBandEdgeTextY = kPeakTextY + kTextLineUnits;
constexpr int kSideLobeTextY = kBandEdgeTextY + kTextLineUnits;

// 180 degrees of the sinc argument are 10 MHz.
constexpr double kHalfTurnDegrees = 180.0;
constexpr double kMhzPerHalfTurn = 10.0;

}  // namespace

std::array<PageText, 3> peakTexts(const PeakMarkers& markers, const SpectrumStatistics& statistics)
{
    const double peakDbm = markers.peak.levelDbm;
    const double edgeDbm = markers.lowerBandEdge.levelDbm;
    const double lobeDbm = markers.leftSideLobe.levelDbm;
    // updateMarkers offers each point to the peak marker too, so the dBc differences do not rise
    // above 0. A half band of 45 degrees prints as 45 / 180 * 10 = 2.500 MHz.
    return {{
        {formatText("1 pk: %5.2f dBm", peakDbm), kPeakTextX, kPeakTextY},
        {formatText("2 pk: %5.2f dBm (%6.2f dBc) B = +-%1.3fMHz ", edgeDbm, edgeDbm - peakDbm,
                    statistics.halfBandDegrees / kHalfTurnDegrees * kMhzPerHalfTurn),
         kPeakTextX, kBandEdgeTextY},
        {formatText("4 pk: %5.2f dBm (%6.2f dBc)", lobeDbm, lobeDbm - peakDbm), kPeakTextX,
         kSideLobeTextY},
    }};
}
