#include "svg_trace_tails.h"

#include <charconv>

namespace {

// How the toolkit's SVG drawing closes the vertex list of a polyline; no
// other figure the page draws is written with it.
constexpr char kPolylineEnd[] = "\" style=\"fill:none\"";

void appendNumber(std::string& text, int value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

}  // namespace

void SvgTraceTails::addVertex(int x, int y)
{
    std::string& tail = tails_.back();
    tail += " L";
    appendNumber(tail, x);
    tail += ' ';
    appendNumber(tail, y);
}

bool SvgTraceTails::spliceInto(std::string& svg) const
{
    std::vector<std::size_t> ends;
    for (std::size_t end = svg.find(kPolylineEnd); end != std::string::npos;
         end = svg.find(kPolylineEnd, end + 1))
        ends.push_back(end);
    if (ends.size() != tails_.size())
        return false;

    std::size_t tailBytes = 0;
    for (const std::string& tail : tails_)
        tailBytes += tail.size();
    std::string spliced;
    spliced.reserve(svg.size() + tailBytes);
    std::size_t copied = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        spliced.append(svg, copied, ends[i] - copied);
        spliced += tails_[i];
        copied = ends[i];
    }
    spliced.append(svg, copied, std::string::npos);
    svg.swap(spliced);
    return true;
}
