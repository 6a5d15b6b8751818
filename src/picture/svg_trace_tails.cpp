/*
 * Divides the text of each longer polyline between the device and this object, then joins the
 * parts. drawPolyline sends two vertices to the device and stores the rest as path text in tails_;
 * once the device has finished its file, spliceInto inserts those texts in the order they were
 * drawn.
 */
#include "svg_trace_tails.h"

#include <wx/dc.h>

#include <algorithm>
#include <charconv>

namespace {

// How the toolkit's SVG drawing closes the vertex list of a polyline; no
// other figure the page draws is written with it.
constexpr char kPolylineEnd[] = "\" style=\"fill:none\"";

void appendNumber(std::string& text, int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion has room to
    // spare.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

}  // namespace

void SvgTraceTails::drawPolyline(wxDC& dc, const std::vector<PagePoint>& vertices)
{
    constexpr std::size_t kDrawnVertices = 2;
    if (vertices.size() <= kDrawnVertices) {
        drawLines(dc, vertices);
        return;
    }
    drawLines(dc, {vertices.begin(), vertices.begin() + kDrawnVertices});
    startPolyline();
    int minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (std::size_t vertex = kDrawnVertices; vertex < vertices.size(); ++vertex) {
        const PagePoint& p = vertices[vertex];
        addVertex(p.x, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The device never sees the tail, so two opposite corners widen its bounds. For (0,5), (1,9),
    // (2,-3), (3,7) they are (0,-3) and (3,7); the second vertex's 9 is left to the device, which
    // drew it.
    dc.CalcBoundingBox(minX, minY);
    dc.CalcBoundingBox(maxX, maxY);
}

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
    // Tails and paths are paired by position alone, so unequal counts would put vertices into the
    // wrong polyline.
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
        // Copying resumes at the closing quote itself, so it lands after the tail and still ends
        // the vertex list.
        copied = ends[i];
    }
    spliced.append(svg, copied, std::string::npos);
    svg.swap(spliced);
    return true;
}

std::optional<std::string>
joinTraceTails(std::string svg, const SvgTraceTails& tails,
               const std::function<std::optional<std::string>()>& drawWhole)
{
    if (tails.spliceInto(svg))
        return svg;
    return drawWhole();
}
