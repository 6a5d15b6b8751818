#pragma once

#include "portable_maths.h"

// sin(x)/x, taken as 1 at x = 0: the shape of the BPSK signal's spectrum
// over the sinc argument in radians.
inline double sinc(double angleRadians)
{
    return angleRadians == 0.0 ? 1.0 : maths::sin(angleRadians) / angleRadians;
}
