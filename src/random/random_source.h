#pragma once

#include <memory>

// Where the noise comes from: the run's generator (program_random.h), or in
// the tests scripted values.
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

    // Takes the next `count` values and adds one to counts[value % modulus]
    // for each; counts must hold `modulus` entries.
    virtual void countRemainders(int count, unsigned modulus, int* counts)
    {
        constexpr int kBlockLength = 4096;
        int block[kBlockLength];
        while (count > 0) {
            const int length = count < kBlockLength ? count : kBlockLength;
            fill(block, length);
            for (int i = 0; i < length; ++i)
                ++counts[static_cast<unsigned>(block[i]) % modulus];
            count -= length;
        }
    }

    // A second source that gives the values this one gives from here on,
    // leaving this one where it is; null where the state cannot be had
    // (rand() keeps its own).
    virtual std::unique_ptr<RandomSource> duplicate() const { return nullptr; }
};
