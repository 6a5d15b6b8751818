#pragma once

#include "page_painter.h"

#include <string>

// How a target measures the page's texts: what a painter's textSize gives,
// and where a text's baseline stands below its top, per font. A picture
// made without a device of its own (an SVG, the bounds of a drawing) takes
// its measures from the target it is made beside, so that every picture of
// one drawing covers the same extent.
class PageTextMetrics {
public:
    virtual ~PageTextMetrics() = default;

    // Width and height of `text` (UTF-8) in `font`, in page units.
    virtual PageSize size(const std::string& text, PageFont font) = 0;

    // From a text's top to its baseline, in page units.
    virtual int ascent(PageFont font) = 0;

    // A glyph's advance in `font` as a reader lays the font out at its size
    // without the target's hinting, in page units: what a picture's reader
    // that places glyphs by itself must be told to add to reach the
    // target's advance. 0 where it is not known.
    virtual double naturalAdvance(PageFont /*font*/) { return 0; }
};
