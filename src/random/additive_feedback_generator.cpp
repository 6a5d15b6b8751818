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

void AdditiveFeedbackGenerator::nextWords(std::uint32_t* run, int count)
{
    // The 31 words of state, oldest first: r[i-31] is where the front
    // stands, r[i-3] where the rear does.
    for (int k = 0; k < kWords; ++k)
        run[k] = words_[(front_ + k) % kWords];
    static_assert(kSeparation == 3, "one register a word back to the rear");
    // Three sums run side by side, each word kept in a register from its
    // store to its next use three words on: the loop never loads a word it
    // has just stored, which a vectorized loop would, and stall on.
    std::uint32_t a = run[kWords - 3];
    std::uint32_t b = run[kWords - 2];
    std::uint32_t c = run[kWords - 1];
    int i = kWords;
    for (; i + 2 < kWords + count; i += 3) {
        a += run[i - kWords];
        run[i] = a;
        b += run[i + 1 - kWords];
        run[i + 1] = b;
        c += run[i + 2 - kWords];
        run[i + 2] = c;
    }
    for (; i < kWords + count; ++i)
        run[i] = run[i - kWords] + run[i - kSeparation];
    // The newest 31 words are the state again, the front at the oldest.
    for (int k = 0; k < kWords; ++k)
        words_[k] = run[count + k];
    front_ = 0;
    rear_ = kWords - kSeparation;
}

void AdditiveFeedbackGenerator::fill(int* values, int count)
{
    std::uint32_t run[kWords + kBlock];
    const std::uint32_t* const words = run + kWords;
    while (count > 0) {
        const int length = count < kBlock ? count : kBlock;
        nextWords(run, length);
        for (int i = 0; i < length; ++i)
            values[i] = static_cast<int>(words[i] >> 1);
        values += length;
        count -= length;
    }
}

namespace {

// The remainders of a block's values by a modulus the compiler knows,
// which it takes by a multiplication of its own.
template <std::uint32_t kModulus>
void countKnownRemainders(const std::uint32_t* words, int count, int* counts)
{
    for (int i = 0; i < count; ++i)
        ++counts[(words[i] >> 1) % kModulus];
}

}  // namespace

void AdditiveFeedbackGenerator::countRemainders(int count, unsigned modulus, int* counts)
{
    const Remainder remainder(modulus);
    std::uint32_t run[kWords + kBlock];
    const std::uint32_t* const words = run + kWords;
    while (count > 0) {
        const int length = count < kBlock ? count : kBlock;
        nextWords(run, length);
        // The page's noise levels are a thousand (noise_statistics.cpp).
        if (modulus == 1000) {
            countKnownRemainders<1000>(words, length, counts);
        } else {
            for (int i = 0; i < length; ++i)
                ++counts[remainder.of(words[i] >> 1)];
        }
        count -= length;
    }
}
