#pragma once

#include "page_painter.h"

#include <wx/font.h>

#include <memory>
#include <optional>

class wxDC;

// Where a vector picture's polylines go instead of the device's own call:
// a picture format that writes them itself.
class PolylineSink {
public:
    virtual ~PolylineSink() = default;
    // `dc` already draws with the polyline's pen.
    virtual void drawPolyline(wxDC& dc, const std::vector<PagePoint>& vertices) = 0;
};

// The toolkit's own polyline call, for the page's points.
void drawLines(wxDC& dc, const std::vector<PagePoint>& vertices);

// Every draw as the toolkit's own wxDC call, one at a time, in the page's
// order: the plain drawing, which any device context takes. Before each
// call it sets the device's pen, brush, font and text colour where they
// differ from the call's style.
class DevicePainter : public PagePainter {
public:
    // `polylines`: where polylines go instead of wxDC::DrawLines; none: the device.
    explicit DevicePainter(wxDC& dc, PolylineSink* polylines = nullptr);
    // Owning the sink.
    DevicePainter(wxDC& dc, std::unique_ptr<PolylineSink> polylines);

    void beginPass(const std::optional<PageRect>&) override {}
    void endPass() override {}
    void beginBlock() override {}
    void endBlock() override {}
    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

protected:
    // Gives the device what `style` asks where it differs from what it has.
    void apply(const DrawStyle& style);

    static wxFont font(PageFont font);

    wxDC& dc_;

private:
    std::unique_ptr<PolylineSink> ownedPolylines_;
    PolylineSink* polylines_;
    std::optional<DrawStyle> applied_;  // none until the first draw
};
