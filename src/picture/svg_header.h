#pragma once

#include "page_snapshot.h"
#include "picture_description.h"

#include <string>

// Sets the picture's width, height and viewBox on the root <svg> element,
// so that the picture is as large as what was drawn. False, and the text
// unchanged, when the root element lacks any of the three attributes.
bool fitSvgToExtent(std::string& svg, const PictureExtent& extent);

// Gives the picture the description's title, and a description that names
// the creator and the settings. False, and the text unchanged, when the
// picture has no <title> and <desc> elements to hold them.
bool describeSvg(std::string& svg, const PictureDescription& description);
