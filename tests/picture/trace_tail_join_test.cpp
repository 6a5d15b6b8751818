// The SVG picture's trace tails go back into the toolkit's picture only
// where it has the form they were written for; anywhere else the picture is
// drawn again whole by the toolkit, so a toolkit that writes its polylines
// otherwise still gives a right picture.

#include "svg_trace_tails.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

SvgTraceTails oneTail()
{
    SvgTraceTails tails;
    tails.startPolyline();
    tails.addVertex(5, 6);
    return tails;
}

TEST(TraceTailJoin, PutsTheTailsIntoThePictureTheyFit)
{
    int redraws = 0;
    const auto drawWhole = [&redraws]() -> std::optional<std::string> {
        ++redraws;
        return std::string("whole");
    };
    const std::optional<std::string> joined =
        joinTraceTails("<path d=\"M1 2 L3 4\" style=\"fill:none\" />", oneTail(), drawWhole);
    ASSERT_TRUE(joined);
    EXPECT_EQ(*joined, "<path d=\"M1 2 L3 4 L5 6\" style=\"fill:none\" />");
    EXPECT_EQ(redraws, 0);
}

TEST(TraceTailJoin, DrawsThePictureWholeWhereTheToolkitWroteAnotherForm)
{
    const char* const unexpectedForms[] = {
        // the polyline closed otherwise
        "<path d=\"M1 2 L3 4\" style=\"fill:none;stroke-width:1\" />",
        // as a polyline element
        "<polyline points=\"1,2 3,4\" fill=\"none\" />",
        // one polyline too many
        "<path d=\"M1 2 L3 4\" style=\"fill:none\" /><path d=\"M1 2 L3 4\" style=\"fill:none\" />",
        "",
    };
    for (const char* svg : unexpectedForms) {
        SCOPED_TRACE(svg);
        const std::optional<std::string> joined = joinTraceTails(
            svg, oneTail(), [] { return std::optional<std::string>("drawn whole"); });
        ASSERT_TRUE(joined);
        EXPECT_EQ(*joined, "drawn whole");
    }
}

TEST(TraceTailJoin, FailsOnlyWhenTheWholeDrawingFailsToo)
{
    EXPECT_FALSE(joinTraceTails("<svg/>", oneTail(), [] { return std::optional<std::string>(); }));
}

}  // namespace
