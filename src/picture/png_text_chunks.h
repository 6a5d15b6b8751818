#pragma once

#include "picture_description.h"

#include <string>

// The page's unit is a pixel of a 96-dpi screen: a raster picture at
// `pixelScale` device pixels per unit states this resolution, so that it
// pastes at the size of the vector formats.
int pictureDotsPerInch(double pixelScale);

// The picture's description as a PNG's own keywords (Title, Software,
// Description), put right after its header chunk. False, and the bytes
// unchanged, where they hold no PNG header.
bool describePng(std::string& png, const PictureDescription& description);
