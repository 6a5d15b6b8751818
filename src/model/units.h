#pragma once

#include "portable_maths.h"

// The units the page and the command line show the parameters and figures
// in, and the model's own. Each conversion is written once, as one
// expression: the printed figures depend on its last bit.
namespace units {

constexpr double kMillivoltsPerVolt = 1000.0;
constexpr double kMilliwattsPerWatt = 1000.0;
constexpr double kMhzPerBandwidthUnit = 10.0;  // the bandwidth counts in 10 MHz
constexpr double kPercentPerFraction = 100.0;

constexpr double voltsToMillivolts(double volts)
{
    return volts * kMillivoltsPerVolt;
}
constexpr double millivoltsToVolts(double millivolts)
{
    return millivolts / kMillivoltsPerVolt;
}

inline double wattsPerHzToDbmPerHz(double wattsPerHz)
{
    return 10.0 * maths::log10(wattsPerHz * kMilliwattsPerWatt);
}
inline double dbmPerHzToWattsPerHz(double dbmPerHz)
{
    return maths::pow(10.0, (dbmPerHz - 30.0) / 10.0);
}

constexpr double bandwidthToMhz(double bandwidthUnits)
{
    return bandwidthUnits * kMhzPerBandwidthUnit;
}
constexpr double mhzToBandwidth(double megahertz)
{
    return megahertz / kMhzPerBandwidthUnit;
}

constexpr double fractionToPercent(double fraction)
{
    return fraction * kPercentPerFraction;
}

}  // namespace units
