// The program's own generator must give exactly what glibc's rand() gives
// after srand(seed), value for value: the noise of a seed is the same
// whichever of the two a run draws from.

#include "additive_feedback_generator.h"
#include "program_random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

#if defined(__GLIBC__)

class SameAsLibrary : public testing::TestWithParam<unsigned> {};

TEST_P(SameAsLibrary, GivesRandsFirstTenMillionValues)
{
    constexpr int kValues = 10000000;
    constexpr int kBlock = 16515;  // one pass's draws: fill() in blocks, as the trace takes them
    const unsigned seed = GetParam();
    AdditiveFeedbackGenerator own(seed);
    std::srand(seed);
    std::vector<int> block(kBlock);
    for (int start = 0; start < kValues; start += kBlock) {
        own.fill(block.data(), kBlock);
        for (int i = 0; i < kBlock; ++i) {
            const int expected = std::rand();
            if (block[static_cast<std::size_t>(i)] != expected)
                FAIL() << "seed " << seed << ", value " << start + i << ": "
                       << block[static_cast<std::size_t>(i)] << " where rand() gives " << expected;
        }
    }
}

// 0 starts as 1 does in glibc; the largest seed wraps to a negative word.
INSTANTIATE_TEST_SUITE_P(Seeds, SameAsLibrary, testing::Values(0u, 1u, 7u, 12345u, 4294967295u));

TEST(AdditiveFeedbackGenerator, CountsTheRemaindersOfTheValuesItGives)
{
    constexpr int kValues = 10000;
    for (const unsigned modulus : {1000u, 50u, 7u}) {
        SCOPED_TRACE(modulus);
        AdditiveFeedbackGenerator counted(3);
        std::vector<int> counts(modulus, 0);
        counted.countRemainders(kValues, modulus, counts.data());

        AdditiveFeedbackGenerator given(3);
        std::vector<int> expected(modulus, 0);
        for (int i = 0; i < kValues; ++i)
            ++expected[static_cast<unsigned>(given.next()) % modulus];
        EXPECT_EQ(counts, expected);
        EXPECT_EQ(counted.next(), given.next());
    }
}

#endif

}  // namespace
