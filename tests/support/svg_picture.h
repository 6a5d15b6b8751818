#pragma once

#include <string>
#include <vector>

// What a picture written by the toolkit's SVG device holds, read back for
// the page tests: lines and polylines with their stroke, texts with their
// fill and font size, rectangles.
struct SvgPoint {
    int x = 0;
    int y = 0;
};

struct SvgPath {
    std::vector<SvgPoint> points;
    std::string stroke;     // "#RRGGBB"
    std::string dashArray;  // empty for a solid line
};

struct SvgText {
    std::string text;
    int x = 0;
    int baselineY = 0;
    std::string fill;
    double fontPoints = 0;
    int fontWeight = 0;
};

struct SvgRect {
    int x = 0, y = 0, width = 0, height = 0;
    std::string stroke;
    std::string fill;
};

struct SvgPicture {
    std::vector<SvgPath> paths;
    std::vector<SvgText> texts;
    std::vector<SvgRect> rects;
};

SvgPicture readSvgPicture(const std::string& fileName);
