#include "number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

// The C++ library's own shortest text: what the Linux and Windows builds
// print, and what the browser's build must print too.
std::string toChars(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The browser's shortest text is the C++ library's, character for
// character: at every power of two (where the doubles below lie closer than
// those above), at the ends of the range, where %f and %e tie or part, and
// over doubles of every exponent.
TEST(ShortestNumberText, IsTheCppLibrarys)
{
#if defined(__MINGW32__)
    // It reads back its digits with strtod, and MinGW-w64's reads some just
    // below a power of two as the power itself ("3.839223843572815e-239" as
    // 0x1p-792, not as the double below). Only the browser's build prints
    // with it, on musl's strtod, which rounds as glibc's does.
    GTEST_SKIP() << "MinGW-w64's strtod misreads digits next to a power of two; "
                    "the browser's build alone prints with shortestNumberText";
#endif
    std::vector<double> values = {0.0,
                                  -0.0,
                                  DBL_MIN,
                                  DBL_MAX,
                                  DBL_TRUE_MIN,
                                  0.1,
                                  1e-05,
                                  0.0001,
                                  123456.0,
                                  1e16,
                                  1e22,
                                  1e23,
                                  9.5e-05,
                                  -73.11772633637774,
                                  -44.22222222222222,
                                  -120.0,
                                  38.269693186981556,
                                  1.2345678901234567e19,
                                  123456789012345680.0};
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        values.push_back(std::ldexp(1.0, exponent));
        values.push_back(-std::ldexp(1.0, exponent));
    }
    std::mt19937_64 bits(20230209);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t pattern = bits();
        double value;
        std::memcpy(&value, &pattern, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    int differing = 0;
    for (double value : values) {
        if (shortestNumberText(value) != toChars(value) && ++differing <= 10)
            ADD_FAILURE() << std::hexfloat << value << ": " << shortestNumberText(value)
                          << " against " << toChars(value);
    }
    EXPECT_EQ(differing, 0) << "of " << values.size();
}

TEST(NextDigitsUp, CarriesIntoTheExponent)
{
    EXPECT_EQ(nextDigitsUp("7.1202363472230444e-307"), "7.1202363472230445e-307");
    EXPECT_EQ(nextDigitsUp("-9.99e+05"), "-1.00e+06");
    EXPECT_EQ(nextDigitsUp("9e-05"), "1e-04");
}

}  // namespace
