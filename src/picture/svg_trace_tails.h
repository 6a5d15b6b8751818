#pragma once

#include "device_painter.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The SVG picture's polylines, most of their text written apart from the
// toolkit's SVG drawing, which formats every vertex on its own and takes
// most of a copy's time in dynamic mode. The toolkit draws each polyline
// with its first two vertices only; the rest, its tail, is kept here in
// the toolkit's own words (" L<x> <y>", whole numbers) and put into the
// picture afterwards, giving the very bytes the toolkit writes for the
// whole polyline.
class SvgTraceTails final : public PolylineSink {
public:
    // The first two vertices through the device, the rest kept; the
    // device's bounds take in every vertex.
    void drawPolyline(wxDC& dc, const std::vector<PagePoint>& vertices) override;

    // Starts the tail of the next polyline.
    void startPolyline() { tails_.emplace_back(); }

    // One more vertex of the current polyline's tail.
    void addVertex(int x, int y);

    // Puts every tail, in order, after the second vertex of its polyline's
    // path. False, and the picture untouched, unless it holds one
    // two-vertex polyline path per tail.
    bool spliceInto(std::string& svg) const;

private:
    std::vector<std::string> tails_;
};

// The SVG drawn with its polylines kept apart, made whole: the tails put
// into `svg`, or, where it does not have the form they fit (another
// toolkit writes its polylines otherwise), the picture that `drawWhole`
// draws with the toolkit writing every vertex (slower, the same picture).
std::optional<std::string>
joinTraceTails(std::string svg, const SvgTraceTails& tails,
               const std::function<std::optional<std::string>()>& drawWhole);
