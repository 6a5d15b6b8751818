// The run's generator gives rand()'s sequence for its seed whichever source
// serves; which one serves follows the build: the own generator where it is
// a speed path on glibc, rand() itself in the plain build and elsewhere.

#include "program_random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ProgramRandom, GivesTheLibrarysSequenceAndDrawsFromTheSourceTheBuildChose)
{
    for (const unsigned seed : {1u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        const int libraryFirst = std::rand();
        const int librarySecond = std::rand();

        startProgramRandom(seed);
        EXPECT_EQ(programRandom().next(), libraryFirst);
        EXPECT_EQ(programRandom().next(), librarySecond);
        // rand() moves on only where it is the source.
        const int randAfterTwo = std::rand();
#if ORVANE_TEST_OWN_GENERATOR
        EXPECT_EQ(randAfterTwo, libraryFirst) << "the program drew from rand()";
#else
        EXPECT_NE(randAfterTwo, libraryFirst) << "the program did not draw from rand()";
#endif
    }
}

TEST(ProgramRandom, StartsWithoutASeedAsANeverSeededRandDoes)
{
    std::srand(1);
    const int first = std::rand();
    startProgramRandom(std::nullopt);
    EXPECT_EQ(programRandom().next(), first);
}

}  // namespace
