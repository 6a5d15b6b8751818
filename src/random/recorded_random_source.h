#pragma once

#include "random_source.h"
#include "remainder.h"

#include <algorithm>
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

    // Room for `count` values, so that a long recording is not moved again
    // and again as it grows.
    void reserve(std::size_t count) { kept_.reserve(count); }

    int next() override
    {
        int value = 0;
        fill(&value, 1);
        return value;
    }

    void fill(int* values, int count) override
    {
        source_.fill(values, count);
        const std::size_t start = kept_.size();
        kept_.resize(start + static_cast<std::size_t>(count));
        std::uint16_t* kept = kept_.data() + start;
        for (int i = 0; i < count; ++i)
            kept[i] =
                static_cast<std::uint16_t>(keptModulus_.of(static_cast<std::uint32_t>(values[i])));
    }

    std::vector<std::uint16_t> takeKept() { return std::move(kept_); }

    // The values kept so far.
    const std::vector<std::uint16_t>& kept() const { return kept_; }

    // Keeps on into `room`, emptied first: its memory serves again.
    void adopt(std::vector<std::uint16_t> room)
    {
        kept_ = std::move(room);
        kept_.clear();
    }

private:
    RandomSource& source_;
    Remainder keptModulus_;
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
        const std::size_t wanted = static_cast<std::size_t>(count);
        const std::size_t given = std::min(wanted, values_.size() - position_);
        std::copy_n(values_.data() + position_, given, values);
        std::fill_n(values + given, wanted - given, 0);
        position_ += given;
        overrun_ += wanted - given;
    }

    // Counted straight from the recording, without copying it out first.
    void countRemainders(int count, unsigned modulus, int* counts) override
    {
        const std::size_t wanted = static_cast<std::size_t>(count);
        const std::size_t given = std::min(wanted, values_.size() - position_);
        const Remainder remainder(modulus);
        for (std::size_t i = 0; i < given; ++i)
            ++counts[remainder.of(values_[position_ + i])];
        counts[0] += static_cast<int>(wanted - given);
        position_ += given;
        overrun_ += wanted - given;
    }

private:
    const std::vector<std::uint16_t>& values_;
    std::size_t position_ = 0;
    std::size_t overrun_ = 0;
};
