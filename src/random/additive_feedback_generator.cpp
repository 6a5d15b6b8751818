#include "additive_feedback_generator.h"

AdditiveFeedbackGenerator::AdditiveFeedbackGenerator(unsigned seed)
{
    // glibc's srandom_r: the seed as a signed 32-bit word, then each word
    // 16807 times the one before modulo 2^31 - 1 (Schrage's method, so that
    // nothing overflows), then 310 values thrown away.
    std::int32_t word = static_cast<std::int32_t>(seed == 0 ? 1u : seed);
    words_[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kWords; ++i) {
        const std::int64_t high = word / 127773;
        const std::int64_t low = word % 127773;
        std::int64_t next = 16807 * low - 2836 * high;
        if (next < 0)
            next += 2147483647;
        word = static_cast<std::int32_t>(next);
        words_[i] = static_cast<std::uint32_t>(word);
    }
    for (int i = 0; i < 10 * kWords; ++i)
        step();
}

void AdditiveFeedbackGenerator::fill(int* values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<int>(step());
}

void AdditiveFeedbackGenerator::countRemainders(int count, unsigned modulus, int* counts)
{
    const Remainder remainder(modulus);
    for (int i = 0; i < count; ++i)
        ++counts[remainder.of(step())];
}
