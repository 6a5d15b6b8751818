#pragma once

#include "page_text.h"

#include <wx/string.h>

#include <memory>

class wxDC;

// Draws one-line texts as wxDC::DrawText does, with the device context's
// font, text colour and background mode. Where the device context has a
// cairo graphics context and texts have no background, a text is laid out
// once per drawer with the very calls the toolkit makes to draw it, and a
// text drawn again (the frame's labels in every pass) is shown from that
// layout: the same pixels without laying it out again. Elsewhere every
// text goes through the device context. One drawer serves one drawing:
// nothing outlives it.
class PageTextDrawer {
public:
    explicit PageTextDrawer(wxDC& dc);
    ~PageTextDrawer();
    PageTextDrawer(const PageTextDrawer&) = delete;
    PageTextDrawer& operator=(const PageTextDrawer&) = delete;

    void draw(const wxString& text, int x, int y);
    void draw(const PageText& text);

private:
    class Layouts;  // the platform's
    wxDC& dc_;
    std::unique_ptr<Layouts> layouts_;
};
