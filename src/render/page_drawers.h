#pragma once

#include "dotted_line_pieces.h"
#include "page_text.h"

#include <wx/string.h>

#include <vector>

// Draws lines along the axes with the device's current pen, each as if
// drawn on its own with wxDC::DrawLine. The page hands over together only
// lines that touch no pixel in common, so their order does not show.
class LineDrawer {
public:
    virtual ~LineDrawer() = default;
    virtual void draw(const std::vector<AxisLine>& lines) = 0;
};

// Draws one-line texts as wxDC::DrawText does, with the device's font,
// text colour and background mode.
class TextDrawer {
public:
    virtual ~TextDrawer() = default;
    virtual void draw(const wxString& text, int x, int y) = 0;

    void draw(const PageText& text) { draw(wxString::FromUTF8(text.text), text.x, text.y); }
};
