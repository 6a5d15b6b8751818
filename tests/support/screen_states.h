#pragma once

#include "model_constants.h"
#include "parameter_corners.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

// A page state as the screen may show it: parameters, how far the view is
// scrolled and the area a paint updates (empty: all of it), in pixels.
struct ScreenState {
    const char* name;
    ParameterCorner corner;
    int scrollX = 0;
    int scrollY = 0;
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;

    bool clipped() const { return clipWidth > 0 && clipHeight > 0; }
};

inline void PrintTo(const ScreenState& state, std::ostream* out)
{
    *out << state.name;
}

// The state's name as a test name: "dynamic, scrolled" is dynamic_scrolled.
inline std::string screenStateTestName(const testing::TestParamInfo<ScreenState>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

// Every kind of state a drawing of the screen's is held to another's in:
// one pass and 85, the bounds, auto scale, scrolled, and paints of a strip.
inline std::vector<ScreenState> screenStates()
{
    const ParameterCorner start{false, false, false, 0, 1};
    const ParameterCorner startDynamic{false, false, false, 0, model::kPassCountDynamic};
    return {
        {"start state, dynamic", startDynamic},
        {"start state, one pass", start},
        {"dynamic, scrolled", startDynamic, 30, 110},
        {"all bounds low, auto scale, dynamic", boundCombination(0, 1, model::kPassCountDynamic)},
        {"all bounds high, auto scale, dynamic, scrolled",
         boundCombination(7, 1, model::kPassCountDynamic), 10, 40},
        {"amplitude high, dynamic", boundCombination(1, 0, model::kPassCountDynamic)},
        {"noise high, bandwidth high, auto scale, dynamic",
         boundCombination(6, 1, model::kPassCountDynamic)},
        // A paint of a strip that cuts through grid dots, dashes, labels
        // and the trace, as after a scroll by a few pixels.
        {"dynamic, a strip across the frame", startDynamic, 0, 0, 3, 301, 997, 23},
        {"one pass, scrolled, a strip down the frame", start, 30, 110, 517, 0, 9, 700},
    };
}
