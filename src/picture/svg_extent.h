#pragma once

#include "page_snapshot.h"

#include <string>

// Sets the picture's width, height and viewBox on the root <svg> element,
// so that the picture is as large as what was drawn. False, and the text
// unchanged, when the root element lacks any of the three attributes.
bool fitSvgToExtent(std::string& svg, const PictureExtent& extent);
