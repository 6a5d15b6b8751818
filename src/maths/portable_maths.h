#pragma once

// The functions of the C library that the model and the page compute their
// figures and levels with, giving the same bits on every platform and in
// every build: musl's sin, cos, log10 and pow (musl/), compiled into the
// program rather than taken from the platform's C library. glibc, the
// Windows runtimes and a browser's C library each round some results
// otherwise in the last bit, so the same seed printed other digits on
// Linux, on Windows and in a browser.
//
// sqrt, floor and fabs need no copy of their own: every C library and
// instruction set gives them exactly, the one result there is.
//
// What computes with these computes as written, too: no -ffast-math, which
// lets the compiler reorder and approximate, and no fused multiply-adds
// (src/maths/CMakeLists.txt gives everything that links this
// -ffp-contract=off).
#ifdef __FAST_MATH__
#error "the model's numbers are the same everywhere only as written: build without -ffast-math"
#endif
extern "C" {
double orvane_musl_sin(double x);
double orvane_musl_cos(double x);
double orvane_musl_log10(double x);
double orvane_musl_pow(double x, double y);
}

namespace maths {

inline double sin(double radians)
{
    return orvane_musl_sin(radians);
}

inline double cos(double radians)
{
    return orvane_musl_cos(radians);
}

inline double log10(double x)
{
    return orvane_musl_log10(x);
}

inline double pow(double base, double exponent)
{
    return orvane_musl_pow(base, exponent);
}

}  // namespace maths
