// The C library source counts remainders on the fly; what it counts, and
// how many values it takes, must be what the values one by one give.

#include "library_random_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Only the one-by-one draw of the C library, so the base class's counting
// through blocks of values is the one used.
class OneByOneLibrarySource final : public RandomSource {
public:
    int next() override { return std::rand(); }
};

TEST(CLibraryRandomSource, CountsTheRemaindersOfTheSameDrawsAsTheBlockwiseCount)
{
    constexpr int kDraws = 10000;  // more than one block of the base class
    for (const unsigned modulus : {1000u, 50u, 7u}) {
        SCOPED_TRACE(modulus);
        std::vector<int> blockwise(modulus, 0);
        std::srand(99);
        OneByOneLibrarySource().countRemainders(kDraws, modulus, blockwise.data());
        const int nextAfterBlockwise = std::rand();

        std::vector<int> onTheFly(modulus, 0);
        std::srand(99);
        CLibraryRandomSource().countRemainders(kDraws, modulus, onTheFly.data());
        EXPECT_EQ(std::rand(), nextAfterBlockwise);
        EXPECT_EQ(onTheFly, blockwise);

        int total = 0;
        for (const int count : onTheFly)
            total += count;
        EXPECT_EQ(total, kDraws);
    }
}

}  // namespace
