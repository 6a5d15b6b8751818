#pragma once

#include "model_constants.h"

#include "portable_maths.h"

// A power in watts as a level in dBm, for a power the caller knows to be
// positive: there is no floor.
inline double positivePowerToDbm(double watts)
{
    return 10.0 * maths::log10(watts) + 30.0;
}

// A power in watts as a level in dBm. Anything at or below 1 fW, zero and
// negative powers included, reads as the -120 dBm floor.
inline double powerToDbm(double watts)
{
    return watts > model::kPowerFloorWatts ? positivePowerToDbm(watts) : model::kFloorDbm;
}
