#pragma once

#include "model_parameters.h"

#include <ostream>
#include <string>

// The parameters driven to their bounds through the ordinary steps, with
// more steps than it takes to get there: a corner of the reachable states.
struct ParameterCorner {
    bool amplitudeHigh = false;
    bool noiseHigh = false;
    bool bandwidthHigh = false;
    int autoScale = 0;
    int passCount = 1;

    ModelParameters parameters() const
    {
        ModelParameters p;
        for (int i = 0; i < 120; ++i) {
            amplitudeHigh ? p.increaseAmplitude() : p.decreaseAmplitude();
            noiseHigh ? p.increaseNoise() : p.decreaseNoise();
        }
        for (int i = 0; i < 250; ++i)
            bandwidthHigh ? p.increaseBandwidth() : p.decreaseBandwidth();
        p.autoScale = autoScale;
        if (passCount != p.passCount)
            p.toggleDynamic();
        return p;
    }

    std::string name() const
    {
        const auto bound = [](bool high) { return high ? "max" : "min"; };
        return std::string("A ") + bound(amplitudeHigh) + ", No " + bound(noiseHigh) + ", B " +
               bound(bandwidthHigh) + ", auto " + std::to_string(autoScale) + ", passes " +
               std::to_string(passCount);
    }
};

// How GoogleTest shows a corner in its messages.
inline void PrintTo(const ParameterCorner& corner, std::ostream* out)
{
    *out << corner.name();
}

// All minima, all maxima, each minimum with the others at maximum and the
// reverse: every combination of the three bounds.
constexpr int kBoundCombinationCount = 8;

inline ParameterCorner boundCombination(int mask, int autoScale, int passCount)
{
    return {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, autoScale, passCount};
}
