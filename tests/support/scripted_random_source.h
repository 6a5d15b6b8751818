#pragma once

#include "random_source.h"

#include <cstddef>
#include <utility>
#include <vector>

// Hands out a fixed script of values, over and over, and counts the draws.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<int> script) : script_(std::move(script)) {}

    int next() override
    {
        const int value = script_[position_];
        position_ = (position_ + 1) % script_.size();
        ++drawCount_;
        return value;
    }

    long long drawCount() const { return drawCount_; }

private:
    std::vector<int> script_;
    std::size_t position_ = 0;
    long long drawCount_ = 0;
};

// A small deterministic generator with rand()'s range, for comparing two
// computations on the same long sequence; it counts the draws it hands out.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(unsigned seed) : state_(seed) {}

    int next() override
    {
        ++drawCount_;
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>(state_ >> 33);
    }

    long long drawCount() const { return drawCount_; }

private:
    unsigned long long state_;
    long long drawCount_ = 0;
};
