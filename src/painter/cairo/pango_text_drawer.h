#pragma once

#include <wx/string.h>

#include <memory>

class wxDC;
class wxGraphicsContext;

// Texts through the toolkit's cairo graphics context. A text without a
// background is laid out once per drawing with the very calls the toolkit
// makes to draw it, and a text drawn again (the frame's labels in every
// pass) is shown from that layout: the same pixels without laying it out
// again. Any other text goes to the graphics context as wxDC::DrawText
// sends it, without the device context's bounding box, which costs a
// second layout and which only a recorded picture reads.
class PangoTextDrawer {
public:
    PangoTextDrawer(wxDC& dc, wxGraphicsContext& context);
    ~PangoTextDrawer();
    PangoTextDrawer(const PangoTextDrawer&) = delete;
    PangoTextDrawer& operator=(const PangoTextDrawer&) = delete;

    // With the device's font, text colour and background mode.
    void draw(const wxString& text, int x, int y);

private:
    class Layouts;
    void drawThroughContext(const wxString& text, int x, int y);

    wxDC& dc_;
    wxGraphicsContext& context_;
    std::unique_ptr<Layouts> layouts_;
};
