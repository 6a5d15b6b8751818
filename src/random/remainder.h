#pragma once

#include <cstdint>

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
