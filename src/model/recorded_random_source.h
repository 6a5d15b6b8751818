#pragma once

#include "random_source.h"

#include <cstddef>
#include <vector>

// Hands on the values of another source and keeps each of them, so that a
// second drawing can take the very same ones afterwards.
class RecordingRandomSource final : public RandomSource {
public:
    explicit RecordingRandomSource(RandomSource& source) : source_(source) {}

    int next() override
    {
        const int value = source_.next();
        values_.push_back(value);
        return value;
    }

    void fill(int* values, int count) override
    {
        source_.fill(values, count);
        values_.insert(values_.end(), values, values + count);
    }

    const std::vector<int>& values() const { return values_; }

private:
    RandomSource& source_;
    std::vector<int> values_;
};

// Gives the recorded values again, in order; past their end, zeros.
class ReplayRandomSource final : public RandomSource {
public:
    explicit ReplayRandomSource(const std::vector<int>& values) : values_(values) {}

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
    const std::vector<int>& values_;
    std::size_t position_ = 0;
    std::size_t overrun_ = 0;
};
