#pragma once

#include <cstdlib>

// Where the noise comes from. The program uses the C library's rand(),
// never seeded; tests hand in scripted values instead.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // The next non-negative value of the sequence.
    virtual int next() = 0;

    // The next `count` values, in order. Bulk consumers use this so the
    // hot loops pay one virtual call per block instead of one per value.
    virtual void fill(int* values, int count)
    {
        for (int i = 0; i < count; ++i)
            values[i] = next();
    }
};

class CLibraryRandomSource final : public RandomSource {
public:
    int next() override { return std::rand(); }

    void fill(int* values, int count) override
    {
        for (int i = 0; i < count; ++i)
            values[i] = std::rand();
    }
};
