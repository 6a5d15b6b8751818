#pragma once

#include "page_target.h"

#include <string>
#include <vector>

// The SVG picture's trace polylines, most of their text written apart from
// the toolkit's SVG drawing, which formats every vertex on its own and
// takes most of a copy's time in dynamic mode. The toolkit draws each
// polyline with its first two vertices only; the rest, its tail, is kept
// here in the toolkit's own words (" L<x> <y>", whole numbers) and put into
// the picture afterwards, giving the very bytes the toolkit writes for the
// whole polyline.
class SvgTraceTails final : public TraceTailSink {
public:
    // Starts the tail of the next polyline.
    void startPolyline() override { tails_.emplace_back(); }

    // One more vertex of the current polyline's tail.
    void addVertex(int x, int y) override;

    // Puts every tail, in order, after the second vertex of its polyline's
    // path. False, and the picture untouched, unless it holds one
    // two-vertex polyline path per tail.
    bool spliceInto(std::string& svg) const;

private:
    std::vector<std::string> tails_;
};
