#pragma once

#include <string>

// The part of the device that a drawing touched, in device pixels.
struct PictureExtent {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Sets the picture's width, height and viewBox on the root <svg> element,
// so that the picture is as large as what was drawn. False, and the text
// unchanged, when the root element lacks any of the three attributes.
bool fitSvgToExtent(std::string& svg, const PictureExtent& extent);
