#pragma once

#include "svg_trace_tails.h"

#include <functional>
#include <optional>
#include <string>

// The SVG drawn with its trace polylines kept apart, made whole: the tails
// put into `svg`, or, where it does not have the form they fit (another
// toolkit writes its polylines otherwise), the picture that `drawWhole`
// draws with the toolkit writing every vertex (slower, the same picture).
std::optional<std::string>
joinTraceTails(std::string svg, const SvgTraceTails& tails,
               const std::function<std::optional<std::string>()>& drawWhole);
