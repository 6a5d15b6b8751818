#include "svg_writer.h"

#include "vertical_runs.h"

#include <cstdio>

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
    return "#000000";
}

// The pen as the screen lays it: one unit wide, round caps and joins, the
// toolkit's dashes.
std::string pen(const DrawStyle& style)
{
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

// A pixel's middle, half a unit right of or below its own coordinate:
// pixel -7's is -6.5.
std::string mid(int coordinate)
{
    return coordinate >= 0 ? std::to_string(coordinate) + ".5"
                           : "-" + std::to_string(-(coordinate + 1)) + ".5";
}

}  // namespace

void SvgWriter::line(const AxisLine& line, const DrawStyle& style)
{
    body_ += "<line x1=\"" + mid(line.fromX) + "\" y1=\"" + mid(line.fromY) + "\" x2=\"" +
             mid(line.toX) + "\" y2=\"" + mid(line.toY) + '"' + pen(style) + "/>\n";
}

void SvgWriter::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    const bool title = style.font == PageFont::title;
    const int baseline = y + metrics_.ascent(style.font);
    const PageSize size = metrics_.size(text, style.font);
    int glyphs = 0;
    for (const char c : text)
        glyphs += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    // Each glyph where the page lays it, a whole advance from the last, in
    // whatever font the reader has; a font that lays them otherwise keeps
    // at least the text's length.
    // A reader that takes the first place alone (librsvg) is told the
    // spacing that brings its own advance to the page's.
    std::string place;
    if (glyphs > 0 && size.width % glyphs == 0) {
        const int advance = size.width / glyphs;
        place = "x=\"";
        for (int glyph = 0; glyph < glyphs; ++glyph)
            place += (glyph == 0 ? "" : " ") + std::to_string(x + glyph * advance);
        place += '"';
        const double natural = metrics_.naturalAdvance(style.font);
        if (natural > 0 && glyphs > 1) {
            char spacing[32];
            std::snprintf(spacing, sizeof spacing, " letter-spacing=\"%.4f\"", advance - natural);
            place += spacing;
        }
    } else {
        place = "x=\"" + std::to_string(x) + "\" textLength=\"" + std::to_string(size.width) + '"';
    }
    body_ += "<text " + place + " y=\"" + std::to_string(baseline) + "\" font-size=\"" +
             std::to_string(fontPoints(style.font)) + "pt\"" +
             (title ? " font-weight=\"bold\"" : "") + " fill=\"" + colour(style.textColour) +
             "\" xml:space=\"preserve\">" + escaped(text) + "</text>\n";
}

// The outline is the rectangle's outermost pixels.
void SvgWriter::rectangle(const PageRect& rect, const DrawStyle& style)
{
    body_ += "<rect x=\"" + mid(rect.x) + "\" y=\"" + mid(rect.y) + "\" width=\"" +
             std::to_string(rect.width - 1) + "\" height=\"" + std::to_string(rect.height - 1) +
             "\" fill=\"" + (style.filledWhite ? "#ffffff" : "none") + '"' + pen(style) + "/>\n";
}

// A point as the toolkit draws it: a line to the next pixel down and right.
void SvgWriter::points(const std::vector<PagePoint>& points, const DrawStyle& style)
{
    for (const PagePoint& point : points)
        line({point.x, point.y, point.x + 1, point.y + 1}, style);
}

void SvgWriter::polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style)
{
    body_ += "<polyline fill=\"none\"" + pen(style) + " points=\"";
    bool first = true;
    for (const PagePoint& vertex : mergeVerticalRuns(vertices)) {
        body_ += (first ? "" : " ") + mid(vertex.x) + ',' + mid(vertex.y);
        first = false;
    }
    body_ += "\"/>\n";
}

PageSize SvgWriter::textSize(const std::string& text, PageFont font)
{
    return metrics_.size(text, font);
}

std::string SvgWriter::picture(const DrawnExtent& extent, const std::string& title,
                               const std::string& description) const
{
    const std::string width = std::to_string(extent.width);
    const std::string height = std::to_string(extent.height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           width + "\" height=\"" + height + "\" viewBox=\"" + std::to_string(extent.left) + ' ' +
           std::to_string(extent.top) + ' ' + width + ' ' + height + "\">\n<title>" +
           escaped(title) + "</title>\n<desc>" + escaped(description) + "</desc>\n<rect x=\"" +
           std::to_string(extent.left) + "\" y=\"" + std::to_string(extent.top) + "\" width=\"" +
           width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n"
           "<g stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
           "font-family=\"DejaVu Sans Mono, monospace\">\n" +
           body_ + "</g>\n</svg>\n";
}
