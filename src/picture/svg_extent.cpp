/*
 * Rewrites the size attributes in an SVG's root tag by plain text search, without parsing the XML.
 * The edits are made on a copy that replaces the caller's text only after all three values are
 * set, so a failure halfway leaves the picture as it was.
 */
#include "svg_extent.h"

#include <optional>

namespace {

struct Span {
    std::size_t begin;
    std::size_t end;
};

// Where the value of attribute `name` stands inside the tag [tagBegin, tagEnd).
std::optional<Span> findAttributeValue(const std::string& text, std::size_t tagBegin,
                                       std::size_t tagEnd, const std::string& name)
{
    // The leading space keeps a longer name from matching: a search for width passes over
    // stroke-width.
    const std::string opening = ' ' + name + "=\"";
    const std::size_t at = text.find(opening, tagBegin);
    if (at == std::string::npos || at >= tagEnd)
        return std::nullopt;
    const std::size_t valueBegin = at + opening.size();
    const std::size_t valueEnd = text.find('"', valueBegin);
    if (valueEnd == std::string::npos || valueEnd >= tagEnd)
        return std::nullopt;
    return Span{valueBegin, valueEnd};
}

}  // namespace

bool fitSvgToExtent(std::string& svg, const PictureExtent& extent)
{
    const std::size_t tagBegin = svg.find("<svg ");
    if (tagBegin == std::string::npos)
        return false;
    const std::size_t tagEnd = svg.find('>', tagBegin);
    if (tagEnd == std::string::npos)
        return false;

    const std::string width = std::to_string(extent.width);
    const std::string height = std::to_string(extent.height);
    const std::pair<const char*, std::string> attributes[] = {
        {"width", width},
        {"height", height},
        {"viewBox", std::to_string(extent.left) + ' ' + std::to_string(extent.top) + ' ' + width +
                        ' ' + height},
    };

    std::string fitted = svg;
    std::size_t fittedTagEnd = tagEnd;
    for (const auto& [name, value] : attributes) {
        const std::optional<Span> span = findAttributeValue(fitted, tagBegin, fittedTagEnd, name);
        if (!span)
            return false;
        fitted.replace(span->begin, span->end - span->begin, value);
        // A new value may differ in length from the old one, so the tag's end is looked up again:
        // the text 100 giving way to 1200 moves it one character on.
        fittedTagEnd = fitted.find('>', tagBegin);
    }
    svg = std::move(fitted);
    return true;
}
