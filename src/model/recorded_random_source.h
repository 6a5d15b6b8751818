#pragma once

#include "random_source.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Hands on the values of another source and keeps each one's remainder
// modulo `keptModulus`, two bytes a value: all that a reader who takes
// every value only modulo divisors of keptModulus ever sees of it. A second
// drawing can take the very same remainders afterwards.
class RecordingRandomSource final : public RandomSource {
public:
    RecordingRandomSource(RandomSource& source, unsigned keptModulus)
        : source_(source), keptModulus_(keptModulus)
    {
    }

    int next() override
    {
        int value = 0;
        fill(&value, 1);
        return value;
    }

    void fill(int* values, int count) override
    {
        source_.fill(values, count);
        for (int i = 0; i < count; ++i)
            kept_.push_back(
                static_cast<std::uint16_t>(static_cast<unsigned>(values[i]) % keptModulus_));
    }

    std::vector<std::uint16_t> takeKept() { return std::move(kept_); }

private:
    RandomSource& source_;
    unsigned keptModulus_;
    std::vector<std::uint16_t> kept_;
};

// Gives the recorded values again, in order; past their end, zeros.
class ReplayRandomSource final : public RandomSource {
public:
    explicit ReplayRandomSource(const std::vector<std::uint16_t>& values) : values_(values) {}

    int next() override
    {
        int value = 0;
        fill(&value, 1);
        return value;
    }

    // How many values were asked for beyond the recording.
    std::size_t overrun() const { return overrun_; }

    void fill(int* values, int count) override
    {
        for (int i = 0; i < count; ++i) {
            if (position_ < values_.size()) {
                values[i] = values_[position_++];
            } else {
                values[i] = 0;
                ++overrun_;
            }
        }
    }

private:
    const std::vector<std::uint16_t>& values_;
    std::size_t position_ = 0;
    std::size_t overrun_ = 0;
};
