/*
 * Edits a finished SVG text in two independent steps: one overwrites the size attributes of the
 * root tag, the other fills the title and desc elements with the picture's description. Both find
 * the places by plain text search, and both touch the caller's string only once everything they
 * need has been found.
 */
#include "svg_header.h"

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
    const std::string opening = ' ' + name + "=\"";
    const std::size_t at = text.find(opening, tagBegin);
    // A match at or past tagEnd belongs to a later element, such as a child's own width, and must
    // not be taken for the root's.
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

    // Work on a copy, because a missing attribute may show up only after an earlier one has been
    // replaced.
    std::string fitted = svg;
    std::size_t fittedTagEnd = tagEnd;
    for (const auto& [name, value] : attributes) {
        const std::optional<Span> span = findAttributeValue(fitted, tagBegin, fittedTagEnd, name);
        if (!span)
            return false;
        fitted.replace(span->begin, span->end - span->begin, value);
        fittedTagEnd = fitted.find('>', tagBegin);
    }
    svg = std::move(fitted);
    return true;
}

namespace {

// Escapes what could be read as markup in element content, so R&D becomes R&amp;D. Each input
// character is looked at once, so the ampersands added here are not escaped again. Quotes pass
// unchanged, which suits content but not attribute values.
std::string xmlEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The span of the first `name` element's content.
std::optional<Span> findElementContent(const std::string& text, const std::string& name)
{
    // The closing bracket is part of the search, so an element that carries attributes is not
    // found.
    const std::string opening = '<' + name + '>';
    const std::size_t begin = text.find(opening);
    if (begin == std::string::npos)
        return std::nullopt;
    const std::size_t contentBegin = begin + opening.size();
    const std::size_t end = text.find("</" + name + '>', contentBegin);
    if (end == std::string::npos)
        return std::nullopt;
    return Span{contentBegin, end};
}

}  // namespace

bool describeSvg(std::string& svg, const PictureDescription& description)
{
    const std::optional<Span> title = findElementContent(svg, "title");
    const std::optional<Span> desc = findElementContent(svg, "desc");
    // Besides requiring both elements, this makes sure that title ends before desc begins, which
    // the order of the two replacements below relies on.
    if (!title || !desc || desc->begin < title->end)
        return false;
    // The later element first, so the earlier one's place still holds.
    svg.replace(desc->begin, desc->end - desc->begin,
                xmlEscaped(description.creator + ": " + description.settings));
    svg.replace(title->begin, title->end - title->begin, xmlEscaped(description.title));
    return true;
}
