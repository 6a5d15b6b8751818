#pragma once

#include "page_drawers.h"

class wxDC;

// Every line through its own wxDC::DrawLine, in order.
class PlainLineDrawer final : public LineDrawer {
public:
    explicit PlainLineDrawer(wxDC& dc) : dc_(dc) {}
    void draw(const std::vector<AxisLine>& lines) override;

private:
    wxDC& dc_;
};

// Every text through wxDC::DrawText.
class PlainTextDrawer final : public TextDrawer {
public:
    explicit PlainTextDrawer(wxDC& dc) : dc_(dc) {}
    using TextDrawer::draw;
    void draw(const wxString& text, int x, int y) override;

private:
    wxDC& dc_;
};
