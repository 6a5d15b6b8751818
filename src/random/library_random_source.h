#pragma once

#include "random_source.h"
#include "remainder.h"

#include <cstdint>
#include <cstdlib>

// The C library's rand(), on its own hidden state.
class CLibraryRandomSource final : public RandomSource {
public:
    int next() override { return std::rand(); }

    void fill(int* values, int count) override
    {
        for (int i = 0; i < count; ++i)
            values[i] = std::rand();
    }

    // Counting as each value comes costs next to nothing: rand() takes a
    // lock, and the counting runs while it waits. The lock also waits for
    // the count's store, so the remainder is taken by multiplying rather
    // than by a slow division.
    void countRemainders(int count, unsigned modulus, int* counts) override
    {
        const Remainder remainder(modulus);
        for (int i = 0; i < count; ++i)
            ++counts[remainder.of(static_cast<std::uint32_t>(std::rand()))];
    }
};
