#pragma once

#include "page_painter.h"

#include <optional>

class wxDC;

// Where a vector picture's polylines go instead of the device's own call:
// a picture format that writes them itself.
class PolylineSink {
public:
    // `dc` already draws with the polyline's pen.
    virtual void drawPolyline(wxDC& dc, const std::vector<wxPoint>& vertices) = 0;

protected:
    ~PolylineSink() = default;
};

// Every draw as the toolkit's own wxDC call, one at a time, in the page's
// order: the plain drawing, which any device context takes. Before each
// call it sets the device's pen, brush, font and text colour where they
// differ from the call's style.
class DevicePainter : public PagePainter {
public:
    // `polylines`: where polylines go instead of wxDC::DrawLines; none: the device.
    explicit DevicePainter(wxDC& dc, PolylineSink* polylines = nullptr);

    void beginPass(bool) override {}
    void beginBlock() override {}
    void endBlock() override {}
    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<wxPoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style) override;

protected:
    // Gives the device what `style` asks where it differs from what it has.
    void apply(const DrawStyle& style);

    wxDC& dc_;

private:
    PolylineSink* polylines_;
    std::optional<DrawStyle> applied_;  // none until the first draw
};
