#pragma once

#include "model_constants.h"

#include <cmath>

// Where things stand on the page: the plot frame and the mappings from a
// level to a height and from a trace point or frequency tick to a column.
// Logical units, one per pixel, origin top-left, y downward.
namespace page {

// The plot frame, drawn as a rectangle of kPlotRectWidthUnits x
// kPlotRectHeightUnits at (kPlotLeftX, kPlotTopY); its edges are inclusive.
constexpr int kPlotLeftX = 50;
constexpr int kPlotTopY = 140;
constexpr int kPlotRightX = 850;
constexpr int kPlotBottomY = 620;
constexpr int kPlotRectWidthUnits = 801;
constexpr int kPlotRectHeightUnits = 481;
constexpr int kPlotSpanXUnits = kPlotRightX - kPlotLeftX;  // 800
constexpr int kPlotSpanYUnits = kPlotBottomY - kPlotTopY;  // 480

// Level axis: 60 dB over the frame's height.
constexpr double kUnitsPerDb = 8.0;

// The trace: 1101 points, one degree of the sinc argument apart, with the
// carrier at point 810; 18 points per MHz.
constexpr int kTracePointCount = 1101;
constexpr int kLastTracePoint = kTracePointCount - 1;
constexpr int kCarrierPoint = 810;
constexpr int kPointsPerMhz = 18;
constexpr int kSamplesPerTracePoint = 15;
constexpr int kTraceDrawsPerPass = kTracePointCount * kSamplesPerTracePoint;  // 16,515
constexpr int kTraceNoiseSteps = 50;  // a trace draw picks one of 50 noise steps

// All that one drawing of the page reads of a draw: the noise statistics
// take it modulo 1000 (a noise level), the trace modulo 50 (a noise step);
// its remainder modulo 1000 keeps both.
constexpr unsigned kPageDrawModulus = model::kNoiseLevelCount;
static_assert(kPageDrawModulus % kTraceNoiseSteps == 0);

// Frequency ticks every 5 MHz, from -45 MHz (point 0) to +15 MHz.
constexpr int kPointsPerFrequencyTick = 90;
constexpr double kXUnitsPerPoint = 0.7272727272727273;  // 800 / 1100

// Height above the frame's bottom edge of a level, uncapped: the scale top
// lands on 480, the scale bottom on 0.
inline int levelToYOffset(double levelDbm, double scaleTopDbm)
{
    return static_cast<int>(
        std::floor((levelDbm - scaleTopDbm + model::kScaleSpanDb) * kUnitsPerDb + 0.5));
}

constexpr int yOffsetToY(int yOffset)
{
    return kPlotBottomY - yOffset;
}
constexpr int xOffsetToX(int xOffset)
{
    return kPlotLeftX + xOffset;
}

// Column offset of trace point `point`: the first on the left edge, the
// last on the right edge. The product is formed before the division.
inline int pointToXOffset(int point)
{
    return static_cast<int>(
        std::floor(static_cast<double>(point * kPlotSpanXUnits) / kLastTracePoint + 0.5));
}

// Column offset of frequency tick `tick`, 0 ... 12.
inline int tickXOffset(int tick)
{
    return static_cast<int>(std::floor(tick * kPointsPerFrequencyTick * kXUnitsPerPoint + 0.5));
}

// Angle of the sinc argument at trace point `point`: 0 at the carrier.
inline double pointAngleRadians(int point)
{
    return (point - kCarrierPoint) * model::kDegreeRadians;
}

}  // namespace page
