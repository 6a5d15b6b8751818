#pragma once

#include "model_constants.h"

#include <cmath>

// A power in watts as a level in dBm. Anything at or below 1 fW, zero and
// negative powers included, reads as the -120 dBm floor.
inline double powerToDbm(double watts)
{
    return watts > model::kPowerFloorWatts ? 10.0 * std::log10(watts) + 30.0 : model::kFloorDbm;
}
