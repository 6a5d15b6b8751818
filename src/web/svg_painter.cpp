/*
 * Builds an SVG document as one growing string: the drawing calls append their elements to a
 * shared body and widen a shared extent. Strokes go through the middles of pixels, while texts are
 * placed by their baselines in whole units. The finished picture wraps the body in a header sized
 * from the extent, and building it changes nothing, so it can be asked for again or after more
 * drawing.
 */
#include "svg_painter.h"

#include "vertical_runs.h"

#include <algorithm>
#include <utility>

namespace {

const char* colour(PageColour colour)
{
    switch (colour) {
    case PageColour::red:
        return "#ff0000";
    case PageColour::blue:
        return "#0000ff";
    case PageColour::lightGrey:
        return "#c0c0c0";
    case PageColour::black:
        break;
    }
    // Reached by black and by a value outside the enumeration, so there is a colour to return on
    // either path.
    return "#000000";
}

// The pen as the screen lays it: one unit wide, round caps and joins, the
// toolkit's dashes.
std::string pen(const DrawStyle& style)
{
    // The leading blank lets callers append the result straight after a closing quote. A solid
    // line adds no dash attribute.
    std::string text = std::string(" stroke=\"") + colour(style.lineColour) + '"';
    switch (style.lineStyle) {
    case LineStyle::dotted:
        text += " stroke-dasharray=\"1 3\"";
        break;
    case LineStyle::shortDashed:
        text += " stroke-dasharray=\"9 6\"";
        break;
    case LineStyle::dotDashed:
        text += " stroke-dasharray=\"9 6 3 3\"";
        break;
    case LineStyle::solid:
        break;
    }
    return text;
}

std::string escaped(const std::string& text)
{
    // One pass over the input, so the ampersands put in here are not escaped again: a<b&c becomes
    // a&lt;b&amp;c. Bytes of multi-byte UTF-8 characters pass through the default branch
    // unchanged.
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A pixel's middle.
std::string mid(int coordinate)
{
    // Pixel 12 gives "12.5"; a stroke one unit wide centred there covers exactly 12 to 13.
    return std::to_string(coordinate) + ".5";
}

}  // namespace

SvgPainter::SvgPainter(TextMeasure measure, int textAscent, int titleAscent)
    : measure_(std::move(measure)), textAscent_(textAscent), titleAscent_(titleAscent)
{
}

void SvgPainter::reach(int right, int bottom)
{
    // Both arguments are exclusive edges, one past the last pixel used. The extent starts at 0 and
    // can only grow.
    width_ = std::max(width_, right);
    height_ = std::max(height_, bottom);
}

void SvgPainter::line(const AxisLine& line, const DrawStyle& style)
{
    body_ += "<line x1=\"" + mid(line.fromX) + "\" y1=\"" + mid(line.fromY) + "\" x2=\"" +
             mid(line.toX) + "\" y2=\"" + mid(line.toY) + '"' + pen(style) + "/>\n";
    // The larger end is itself a drawn pixel, so a line ending at x 10 reaches to 11.
    reach(std::max(line.fromX, line.toX) + 1, std::max(line.fromY, line.toY) + 1);
}

void SvgPainter::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    const bool title = style.font == PageFont::title;
    // Callers give the top of the text, but SVG places text by its baseline: top 20 with an ascent
    // of 12 gives 32.
    const int baseline = y + (title ? titleAscent_ : textAscent_);
    const PageSize size = measure_(text, style.font);
    // The length keeps the glyphs one advance apart in any fixed-pitch font.
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(baseline) +
             "\" textLength=\"" + std::to_string(size.width) + "\" font-size=\"" +
             std::to_string(fontPoints(style.font)) + "pt\"" +
             (title ? " font-weight=\"bold\"" : "") + " fill=\"" + colour(style.textColour) +
             "\" xml:space=\"preserve\">" + escaped(text) + "</text>\n";
    reach(x + size.width, y + size.height);
}

// The outline is the rectangle's outermost pixels.
void SvgPainter::rectangle(const PageRect& rect, const DrawStyle& style)
{
    // One less than the size, because the stroke adds half a unit on either side: x 10 and width 5
    // run from 10.5 to 14.5, and the stroke covers 10 to 15.
    body_ += "<rect x=\"" + mid(rect.x) + "\" y=\"" + mid(rect.y) + "\" width=\"" +
             std::to_string(rect.width - 1) + "\" height=\"" + std::to_string(rect.height - 1) +
             "\" fill=\"" + (style.filledWhite ? "#ffffff" : "none") + '"' + pen(style) + "/>\n";
    reach(rect.x + rect.width, rect.y + rect.height);
}

// A point as the toolkit draws it: a line to the next pixel down and right.
void SvgPainter::points(const std::vector<PagePoint>& points, const DrawStyle& style)
{
    // Going through line() also widens the extent: point (3, 4) runs from 3.5,4.5 to 4.5,5.5 and
    // reaches to 5 and 6.
    for (const PagePoint& point : points)
        line({point.x, point.y, point.x + 1, point.y + 1}, style);
}

void SvgPainter::polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style)
{
    body_ += "<polyline fill=\"none\"" + pen(style) + " points=\"";
    bool first = true;
    // The extent follows the merged vertices, the same ones that are written out.
    for (const PagePoint& vertex : mergeVerticalRuns(vertices)) {
        body_ += (first ? "" : " ") + mid(vertex.x) + ',' + mid(vertex.y);
        first = false;
        reach(vertex.x + 1, vertex.y + 1);
    }
    body_ += "\"/>\n";
}

PageSize SvgPainter::textSize(const std::string& text, PageFont font)
{
    return measure_(text, font);
}

std::string SvgPainter::picture(const std::string& title, const std::string& description) const
{
    // A pixel to spare right and below, as the window's pictures have.
    const std::string width = std::to_string(width_ + 1);
    const std::string height = std::to_string(height_ + 1);
    // The white rectangle comes before the body because SVG paints in document order. Title and
    // description are escaped here; the body is not, since text() has already escaped its strings
    // and a second pass would spoil the markup.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height +
           "\">\n<title>" + escaped(title) + "</title>\n<desc>" + escaped(description) +
           "</desc>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
           "<g stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
           "font-family=\"DejaVu Sans Mono, monospace\">\n" +
           body_ + "</g>\n</svg>\n";
}
