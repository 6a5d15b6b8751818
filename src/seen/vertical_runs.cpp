/*
 * One pass cuts the vertices into runs of equal x, and append drops a vertex equal to the one just
 * written, so a run leaves one to four.
 */
#include "vertical_runs.h"

#include <algorithm>

namespace {

void append(std::vector<PagePoint>& polyline, const PagePoint& vertex)
{
    if (polyline.empty() || polyline.back() != vertex)
        polyline.push_back(vertex);
}

}  // namespace

std::vector<PagePoint> mergeVerticalRuns(const std::vector<PagePoint>& vertices)
{
    std::vector<PagePoint> merged;
    merged.reserve(vertices.size());
    for (std::size_t first = 0; first < vertices.size();) {
        std::size_t last = first;
        std::size_t lowest = first;
        std::size_t highest = first;
        while (last + 1 < vertices.size() && vertices[last + 1].x == vertices[first].x) {
            ++last;
            // Strict comparisons keep the earliest of equal heights.
            if (vertices[last].y < vertices[lowest].y)
                lowest = last;
            if (vertices[last].y > vertices[highest].y)
                highest = last;
        }
        append(merged, vertices[first]);
        // The smaller index goes first, which keeps the order drawn: heights 5, 2, 9, 7 stay
        // whole, while 5, 6, 9, 7 leave 5, 9, 7.
        append(merged, vertices[std::min(lowest, highest)]);
        append(merged, vertices[std::max(lowest, highest)]);
        append(merged, vertices[last]);
        first = last + 1;
    }
    // A polyline that stays on one spot is still a dot.
    if (merged.size() == 1 && vertices.size() > 1)
        merged.push_back(merged.front());
    return merged;
}
