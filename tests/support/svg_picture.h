#pragma once

#include <string>
#include <vector>

// What an SVG picture of the page holds, read back for the page tests:
// lines and polylines with their stroke, texts with their fill and font
// size, rectangles. It reads the toolkit's SVG device (paths, styles in
// groups) and the program's own writer (lines, polylines and rectangles on
// the middles of their pixels, styles as attributes), both in page units.
struct SvgPoint {
    int x = 0;
    int y = 0;
};

struct SvgPath {
    std::vector<SvgPoint> points;
    std::string stroke;     // "#RRGGBB", in capitals
    std::string dashArray;  // empty for a solid line
};

struct SvgText {
    std::string text;
    int x = 0;
    int baselineY = 0;
    std::string fill;  // "#RRGGBB", in capitals
    double fontPoints = 0;
    int fontWeight = 0;
};

// As the page draws it: its corner and size, outline included.
struct SvgRect {
    int x = 0, y = 0, width = 0, height = 0;
    std::string stroke;
    std::string fill;
};

struct SvgPicture {
    std::vector<SvgPath> paths;
    std::vector<SvgText> texts;
    std::vector<SvgRect> rects;
    // The root's width and height.
    int width = 0;
    int height = 0;
};

SvgPicture readSvgPicture(const std::string& fileName);
