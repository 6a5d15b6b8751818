#include "portable_maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// An argument the compiler cannot see through: a call with a constant one
// may be worked out while compiling, correctly rounded, whatever the
// function called.
double opaque(double value)
{
    volatile double hidden = value;
    return hidden;
}

// Arguments near a tie, where C libraries part: the correctly rounded
// result, worked out with Python's mpmath at 400 bits and rounded to the
// nearest double (float(mpmath.log10(mpmath.mpf(x))) and the like). At
// each, glibc's or MinGW-w64's function gives the double one unit in the
// last place away; musl's gives this one, in every build.
struct Case {
    const char* what;
    double result;
    double correctlyRounded;
};

TEST(PortableMaths, RoundsCorrectlyWhereLibrariesPart)
{
    const Case cases[] = {
        // glibc and MinGW-w64 (its x87 fsin) give ...856p-4.
        {"sin(-12.45959644318074)", maths::sin(opaque(-0x1.8eb503999a36ep+3)),
         0x1.b4843728dd857p-4},
        // glibc gives ...740p-2.
        {"cos(4.232423436086249)", maths::cos(opaque(0x1.0ee0068c341eep+2)), -0x1.d8d4a0e345741p-2},
        // The noise's RMS of --seed 12345, whose level the panel's Neff
        // is: glibc gives ...30cp+3, a Neff of -89.38392782256756 dBm.
        {"log10(1.1524105294902506e-12)", maths::log10(opaque(0x1.445fee1af887bp-40)),
         -0x1.7e07504cd30c1p+3},
        // A level of the start page's trace: glibc gives ...a6ep+3.
        {"log10(5.098978270486731e-11)", maths::log10(opaque(0x1.c082c87f722c7p-35)),
         -0x1.495c4c4604a6fp+3},
        // A noise density given in dBm/Hz, as W: glibc gives ...bafp-50.
        {"pow(10, -15.0224)", maths::pow(10.0, opaque(-0x1.e0b780346dc5dp+3)),
         0x1.11bdae01c1bb0p-50},
        // MinGW-w64 gives ...bb3p-62.
        {"pow(10, -18.3957)", maths::pow(10.0, opaque(-0x1.2654c985f06f7p+4)),
         0x1.daadbbdbaebb2p-62},
        // The amplitude's and the noise's key steps.
        {"pow(10, 0.05)", maths::pow(10.0, opaque(0.05)), 0x1.1f3c99f6bc436p+0},
        {"pow(10, 0.1)", maths::pow(10.0, opaque(0.1)), 0x1.4248ef8fc2604p+0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.correctlyRounded)
            << c.what << " is " << std::hexfloat << c.result << ", not " << c.correctlyRounded;
}

// The results the C standard gives where there is no finite one: musl's
// error paths, compiled under the program's names.
TEST(PortableMaths, GivesTheStandardsResultsBeyondTheFiniteOnes)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(maths::log10(0.0), -infinity);
    EXPECT_TRUE(std::isnan(maths::log10(-1.0)));
    EXPECT_EQ(maths::log10(infinity), infinity);
    EXPECT_EQ(maths::pow(0.0, -1.0), infinity);
    EXPECT_TRUE(std::isnan(maths::pow(-8.0, 1.0 / 3.0)));
    EXPECT_EQ(maths::pow(10.0, 400.0), infinity);
    EXPECT_EQ(maths::pow(10.0, -400.0), 0.0);
    EXPECT_EQ(maths::pow(-2.0, 3.0), -8.0);
    EXPECT_TRUE(std::isnan(maths::sin(infinity)));
    EXPECT_TRUE(std::isnan(maths::cos(-infinity)));
    EXPECT_EQ(maths::cos(0.0), 1.0);
    EXPECT_EQ(maths::log10(1000.0), 3.0);
}

}  // namespace
