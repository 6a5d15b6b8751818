#pragma once

#include "page_view.h"
#include "random_source.h"

#include <functional>
#include <optional>
#include <string>

class SvgTraceTails;

// One drawing of the page as a picture: SVG text sized to what was drawn,
// and the same picture as PNG data.
struct PagePicture {
    std::string svg;
    std::string png;
};

// Draws the page once more, with the draws of `random` and every pass
// recorded, and returns it as SVG and PNG. Nothing if any step fails; no
// window is touched.
std::optional<PagePicture> drawPagePicture(const PageView& view, RandomSource& random);

// The SVG drawn with its trace polylines kept apart, made whole: the tails
// put into `svg`, or, where it does not have the form they fit, the picture
// that `drawWhole` draws with the toolkit writing every vertex (slower, the
// same picture).
std::optional<std::string>
joinTraceTails(std::string svg, const SvgTraceTails& tails,
               const std::function<std::optional<std::string>()>& drawWhole);
