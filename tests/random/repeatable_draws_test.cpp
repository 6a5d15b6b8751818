// A drawing's draws, had again afterwards: from a copy of a generator that
// can be copied, from a recording of one that cannot (rand()).

#include "additive_feedback_generator.h"
#include "repeatable_draws.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr unsigned kModulus = 50000;

// The generator's values, but with no copy of its state to be had, as
// rand() has none.
class UncopyableGenerator final : public RandomSource {
public:
    explicit UncopyableGenerator(unsigned seed) : generator_(seed) {}
    int next() override { return generator_.next(); }

private:
    AdditiveFeedbackGenerator generator_;
};

// `count` values of `source` modulo kModulus, half one by one and half in
// blocks, and a count of remainders after them, as the drawing takes them.
std::vector<int> drawLikeAPage(RandomSource& source, int count)
{
    std::vector<int> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count / 2; ++i)
        values[static_cast<std::size_t>(i)] = source.next() % static_cast<int>(kModulus);
    source.fill(values.data() + count / 2, count - count / 2);
    for (int i = count / 2; i < count; ++i)
        values[static_cast<std::size_t>(i)] %= static_cast<int>(kModulus);
    std::vector<int> counts(kModulus / 10, 0);
    source.countRemainders(5000, kModulus / 10, counts.data());
    values.insert(values.end(), counts.begin(), counts.end());
    return values;
}

struct SourceCase {
    const char* name;
    std::unique_ptr<RandomSource> (*make)();
};

const SourceCase kSources[] = {
    {"copied", [] { return std::unique_ptr<RandomSource>(new AdditiveFeedbackGenerator(7)); }},
    {"recorded", [] { return std::unique_ptr<RandomSource>(new UncopyableGenerator(7)); }},
};

TEST(RepeatableDraws, GivesTheLastDrawingsDrawsAgainAndLeavesTheSourceWhereTheDrawingLeftIt)
{
    for (const SourceCase& sourceCase : kSources) {
        SCOPED_TRACE(sourceCase.name);
        const std::unique_ptr<RandomSource> source = sourceCase.make();
        const std::unique_ptr<RandomSource> twin = sourceCase.make();
        RepeatableDraws draws(kModulus);
        EXPECT_EQ(draws.again(), nullptr);

        const std::vector<int> first = drawLikeAPage(draws.start(*source), 3000);
        EXPECT_EQ(drawLikeAPage(*twin, 3000), first);
        const std::vector<int> second = drawLikeAPage(draws.start(*source), 2000);
        EXPECT_EQ(drawLikeAPage(*twin, 2000), second)
            << "the drawing's source moved on as it would alone";

        // Asked twice: the second drawing's, from its first value each time.
        for (int asked = 0; asked < 2; ++asked) {
            const std::unique_ptr<RandomSource> again = draws.again();
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(drawLikeAPage(*again, 2000), second);
        }
        EXPECT_EQ(source->next(), twin->next()) << "asking again took nothing from the source";
    }
}

}  // namespace
