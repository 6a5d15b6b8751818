// The run's generator: a seed names glibc's sequence for it in every build
// and on every platform; without one the build's choice serves, the own
// generator where it is a speed path on glibc, rand() itself elsewhere.

#include "program_random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The first values of glibc's rand() after srand(seed), as glibc gives
// them: the noise a seed names on every platform.
struct SeedStart {
    unsigned seed;
    int first;
    int second;
};
constexpr SeedStart kGlibcStarts[] = {
    {1u, 1804289383, 846930886},
    {7u, 1045618677, 1863967299},
    {12345u, 383100999, 858300821},
};

TEST(ProgramRandom, ASeedGivesGlibcsSequenceWithoutDrawingFromRand)
{
    for (const SeedStart& start : kGlibcStarts) {
        SCOPED_TRACE(start.seed);
        startProgramRandom(start.seed);
        std::srand(start.seed);
        const int libraryFirst = std::rand();
        std::srand(start.seed);
        EXPECT_EQ(programRandom().next(), start.first);
        EXPECT_EQ(programRandom().next(), start.second);
        EXPECT_EQ(std::rand(), libraryFirst) << "the program drew from rand()";
    }
}

TEST(ProgramRandom, WithoutASeedStartsAsANeverSeededRandAndDrawsFromTheBuildsSource)
{
    std::srand(1);
    const int libraryFirst = std::rand();
    startProgramRandom(std::nullopt);
    EXPECT_EQ(programRandom().next(), libraryFirst);
    // rand() moves on only where it is the source.
    const int randAfterOne = std::rand();
#if ORVANE_TEST_OWN_GENERATOR
    EXPECT_EQ(randAfterOne, libraryFirst) << "the program drew from rand()";
#else
    EXPECT_NE(randAfterOne, libraryFirst) << "the program did not draw from rand()";
#endif
}

}  // namespace
