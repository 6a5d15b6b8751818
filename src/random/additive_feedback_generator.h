#pragma once

#include "random_source.h"
#include "remainder.h"

#include <cstdint>

// The sequence glibc's rand() gives, worked out on the program's own state:
// glibc's default generator is an additive feedback generator over 31
// words (r[i] = r[i-3] + r[i-31], the top 31 bits handed out), seeded as
// srand seeds it. rand() takes a lock at every call in a program with
// threads, as every GTK program is; this takes none. A seed names this
// sequence on every platform (program_random.h); without one it serves
// in place of rand() only where rand() is checked to be it.
class AdditiveFeedbackGenerator final : public RandomSource {
public:
    // As srand(seed) starts glibc's rand(); 0 starts as 1 does.
    explicit AdditiveFeedbackGenerator(unsigned seed);

    int next() override
    {
        int value = 0;
        fill(&value, 1);
        return value;
    }

    void fill(int* values, int count) override;
    void countRemainders(int count, unsigned modulus, int* counts) override;

    std::unique_ptr<RandomSource> duplicate() const override
    {
        return std::make_unique<AdditiveFeedbackGenerator>(*this);
    }

private:
    static constexpr int kWords = 31;  // glibc's degree for its default state
    static constexpr int kSeparation = 3;

    // The next value; the words are unsigned so that the sum wraps, as
    // glibc's does.
    std::uint32_t step()
    {
        const std::uint32_t value = words_[front_] += words_[rear_];
        front_ = front_ + 1 == kWords ? 0 : front_ + 1;
        rear_ = rear_ + 1 == kWords ? 0 : rear_ + 1;
        return value >> 1;
    }

    // The next `count` words of the sequence, before the shift, in order,
    // at run + kWords; count at most kBlock. Laid out as one run after the
    // state's 31 words, r[i] = r[i-31] + r[i-3] is a loop with no
    // wrap-around and no branch, which the compiler unrolls.
    static constexpr int kBlock = 4096;
    void nextWords(std::uint32_t* run, int count);

    std::uint32_t words_[kWords];
    int front_ = kSeparation;
    int rear_ = 0;
};
