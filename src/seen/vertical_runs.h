#pragma once

#include "page_painter.h"

#include <vector>

// Every run of consecutive vertices at one x as its first, lowest, highest
// and last vertex, in the order they come, with no vertex twice in a row.
// The run lies on one vertical line, so the merged polyline covers the very
// points the whole one does, at any zoom: the page's trace has 15 samples
// per point and often several points per column, and keeps a fifth of its
// vertices.
std::vector<PagePoint> mergeVerticalRuns(const std::vector<PagePoint>& vertices);
