#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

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

// x % modulus for every 32-bit x, by one multiplication: a division costs
// tens of cycles, and the noise takes millions of remainders a drawing.
class Remainder {
public:
    explicit Remainder(std::uint32_t modulus)
        : modulus_(modulus), inverse_(UINT64_MAX / modulus + 1)
    {
    }

    std::uint32_t of(std::uint32_t x) const { return highWordOfProduct(inverse_ * x, modulus_); }

private:
    // (a * b) >> 64, from 32-bit halves.
    static std::uint32_t highWordOfProduct(std::uint64_t a, std::uint32_t b)
    {
        const std::uint64_t high = (a >> 32) * b;
        const std::uint64_t low = (a & 0xffffffffu) * b;
        return static_cast<std::uint32_t>((high + (low >> 32)) >> 32);
    }

    std::uint32_t modulus_;
    std::uint64_t inverse_;
};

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
