#pragma once

#include <optional>
#include <string>

// Renders an SVG picture at its own size, one pixel per unit, on white,
// with shapes drawn pixel-exact (no smoothing), and returns it as PNG data. Nothing when the
// picture cannot be read or rendered, or has no area.
std::optional<std::string> rasteriseSvgToPng(const std::string& svg);
