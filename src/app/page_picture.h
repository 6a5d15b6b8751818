#pragma once

#include <optional>
#include <string>

class MyCanvas;

// One drawing of the page as a picture: SVG text sized to what was drawn,
// and the same picture as PNG data.
struct PagePicture {
    std::string svg;
    std::string png;
};

// Draws the page once more, with fresh noise and every pass recorded, and
// returns it as SVG and PNG. Nothing if any step fails; the window is never
// touched.
std::optional<PagePicture> drawPagePicture(MyCanvas& canvas);
