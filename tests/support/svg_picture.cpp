/*
 * Turns an SVG file into flat lists of lines, texts and rectangles, so that pictures from two
 * different writers can be compared by the same numbers. The file is read a line at a time, and
 * the root element decides which dialect the later lines are in. One dialect keeps its styling in
 * attributes, the other in style strings on enclosing groups, which are tracked on a stack.
 * Elements are picked apart by text search rather than by an XML parser, so each must start its
 * own line and be complete on it. Missing coordinates become 0, while ones out of range throw.
 */
#include "svg_picture.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

// Plain string searches: the trace's polyline is one very long element.
std::string attribute(const std::string& element, const std::string& name)
{
    // The leading space and the =" keep a short name from matching inside a longer one: "x" finds
    // neither x1 nor rx, and "stroke" does not find stroke-dasharray.
    const std::string key = " " + name + "=\"";
    const std::size_t start = element.find(key);
    if (start == std::string::npos)
        return {};
    const std::size_t valueStart = start + key.size();
    return element.substr(valueStart, element.find('"', valueStart) - valueStart);
}

std::string styleValue(const std::string& style, const std::string& name)
{
    const std::string key = name + ":";
    // The first match wins, which is what lets an inner group's value, placed in front, override
    // an outer one's. A match in the middle of a longer property name is passed over.
    for (std::size_t at = style.find(key); at != std::string::npos; at = style.find(key, at + 1)) {
        if (at == 0 || style[at - 1] == ' ' || style[at - 1] == ';') {
            const std::size_t valueStart = at + key.size();
            // The last declaration may lack its semicolon: the length then becomes huge and substr
            // stops at the end of the string.
            return style.substr(valueStart, style.find(';', valueStart) - valueStart);
        }
    }
    return {};
}

// A coordinate that is not a finite int (a "nan" written by the device, or
// a level mapped far off the page) makes the picture unreadable, rather than
// turning silently into some other number.
int coordinate(double value)
{
    // The test is negated because every comparison with a NaN is false; written as a plain
    // "greater than", it would let a NaN through to lround.
    if (!(std::fabs(value) <= std::numeric_limits<int>::max()))
        throw std::domain_error("coordinate out of range: " + std::to_string(value));
    return static_cast<int>(std::lround(value));
}

int number(const std::string& text)
{
    // stod stops at the first character that is not part of the number, so a list such as "10 18
    // 26" gives 10.
    return text.empty() ? 0 : coordinate(std::stod(text));
}

std::string unescape(std::string text)
{
    // The ampersand comes last, so that each text is unescaped just once: "&amp;lt;" ends as
    // "&lt;", where decoding the ampersand first would go on to make it "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    }
    return text;
}

// Expects pairs such as "M1 2 L3 4", giving (1, 2) and (3, 4). A letter with no number attached
// makes stod throw.
std::vector<SvgPoint> pathPoints(const std::string& d)
{
    std::vector<SvgPoint> points;
    std::istringstream in(d);
    std::string command;
    double x = 0, y = 0;
    while (in >> command) {
        // "M1" or "L3" carry the x coordinate right after the letter.
        x = std::stod(command.substr(1));
        in >> y;
        points.push_back({coordinate(x), coordinate(y)});
    }
    return points;
}

std::string capitals(std::string colour)
{
    // Colours are compared as text, so "#ff00aa" and "#FF00AA" have to come out alike.
    for (char& c : colour)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return colour;
}

// The writer's coordinates lie on a pixel's middle: the pixel's own.
int pixel(const std::string& text)
{
    // Rounding would move a middle to the next pixel: 12.5 must give 12, and lround makes it 13.
    // Floor also keeps -0.5 in pixel -1, where a cast would give 0.
    return text.empty() ? 0 : coordinate(std::floor(std::stod(text)));
}

std::vector<SvgPoint> polylinePoints(const std::string& points)
{
    std::vector<SvgPoint> vertices;
    std::istringstream in(points);
    std::string vertex;
    while (in >> vertex) {
        const std::size_t comma = vertex.find(',');
        vertices.push_back({pixel(vertex.substr(0, comma)), pixel(vertex.substr(comma + 1))});
    }
    return vertices;
}

int fontWeight(const std::string& weight)
{
    // The keyword has to be caught before number(), which throws on a word. An absent weight
    // counts as 400, SVG's normal.
    if (weight == "bold")
        return 700;
    return weight.empty() ? 400 : number(weight);
}

// An element of the program's own writer: its style in attributes.
// A <text> element's characters and where it stands: its first x and its
// baseline, as either writer gives them.
SvgText placedText(const std::string& element)
{
    const std::size_t open = element.find('>');
    const std::size_t close = element.rfind("</text>");
    SvgText text;
    // Cut first, unescape after: the markup is located while a "<" in the text is still an entity.
    text.text = unescape(element.substr(open + 1, close - open - 1));
    text.x = number(attribute(element, "x"));
    text.baselineY = number(attribute(element, "y"));
    return text;
}

// Positions go through pixel(), sizes through number(). An outlined rectangle with x 0.5 and width
// 99 becomes x 0 and width 100, and one without a stroke is left out.
void readWrittenElement(const std::string& element, SvgPicture& picture)
{
    if (element.rfind("<line ", 0) == 0) {
        picture.paths.push_back(
            {{{pixel(attribute(element, "x1")), pixel(attribute(element, "y1"))},
              {pixel(attribute(element, "x2")), pixel(attribute(element, "y2"))}},
             capitals(attribute(element, "stroke")),
             attribute(element, "stroke-dasharray")});
    } else if (element.rfind("<polyline ", 0) == 0) {
        picture.paths.push_back({polylinePoints(attribute(element, "points")),
                                 capitals(attribute(element, "stroke")),
                                 attribute(element, "stroke-dasharray")});
    } else if (element.rfind("<text ", 0) == 0) {
        SvgText text = placedText(element);
        text.fill = capitals(attribute(element, "fill"));
        text.fontPoints = std::stod(attribute(element, "font-size"));
        text.fontWeight = fontWeight(attribute(element, "font-weight"));
        picture.texts.push_back(text);
    } else if (element.rfind("<rect ", 0) == 0 && !attribute(element, "stroke").empty()) {
        // The outline stands on the outermost pixels: a unit inside the size.
        picture.rects.push_back(
            {pixel(attribute(element, "x")), pixel(attribute(element, "y")),
             number(attribute(element, "width")) + 1, number(attribute(element, "height")) + 1,
             capitals(attribute(element, "stroke")), capitals(attribute(element, "fill"))});
    }
}

}  // namespace

SvgPicture readSvgPicture(const std::string& fileName)
{
    // A file that cannot be opened ends the loop at once and yields an empty picture of size 0 by
    // 0, with no exception.
    std::ifstream in(fileName);
    SvgPicture picture;
    // Each entry holds a group's own style followed by all it inherits. "stroke:#ff0000" inside
    // "stroke:#000000; fill:#ffffff" gives a red stroke and a white fill.
    std::vector<std::string> groupStyles;
    std::string line;
    bool writtenByTheProgram = false;
    while (std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(' ');
        // A blank line has to be skipped here, since substr throws when given npos as its start.
        if (start == std::string::npos)
            continue;
        const std::string element = line.substr(start);
        const std::string groupStyle = groupStyles.empty() ? std::string() : groupStyles.back();
        if (element.rfind("<svg ", 0) == 0) {
            picture.width = number(attribute(element, "width"));
            picture.height = number(attribute(element, "height"));
            // The toolkit's device writes a DOCTYPE and styles its groups.
            writtenByTheProgram = element.find(" xmlns:xlink=") == std::string::npos;
        } else if (writtenByTheProgram) {
            readWrittenElement(element, picture);
        } else if (element.rfind("<g ", 0) == 0) {
            // A nested group inherits what it does not set.
            groupStyles.push_back(attribute(element, "style") + ";" + groupStyle);
        } else if (element.rfind("</g>", 0) == 0) {
            // Popping an empty vector is undefined, so a closing tag without an open group is
            // ignored.
            if (!groupStyles.empty())
                groupStyles.pop_back();
        } else if (element.rfind("<path ", 0) == 0) {
            picture.paths.push_back({pathPoints(attribute(element, "d")),
                                     capitals(styleValue(groupStyle, "stroke")),
                                     attribute(element, "stroke-dasharray")});
        } else if (element.rfind("<text ", 0) == 0) {
            // Unlike paths and rectangles, a text here carries its own style, so the group's is
            // not consulted. One without a font size makes stod throw.
            const std::string style = attribute(element, "style");
            SvgText text = placedText(element);
            text.fill = capitals(styleValue(style, "fill"));
            text.fontPoints = std::stod(styleValue(style, "font-size"));
            text.fontWeight = number(styleValue(style, "font-weight"));
            picture.texts.push_back(text);
        } else if (element.rfind("<rect ", 0) == 0) {
            picture.rects.push_back(
                {number(attribute(element, "x")), number(attribute(element, "y")),
                 number(attribute(element, "width")), number(attribute(element, "height")),
                 capitals(styleValue(groupStyle, "stroke")),
                 capitals(styleValue(groupStyle, "fill"))});
        }
    }
    return picture;
}
