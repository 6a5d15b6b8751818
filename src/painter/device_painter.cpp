/*
 * Turns each page draw into a wxDC call. Every draw passes through apply(), which compares the
 * wanted style with the last one it set and changes only what differs, so applied_ has to mirror
 * the device: code that sets another pen, brush, font or text colour on it between draws leaves
 * the mirror stale. Polylines then go to the sink, or through drawLines() when there is none.
 */
#include "device_painter.h"

#include "page_fonts.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

namespace {

const wxColour& stockColour(PageColour colour)
{
    // Black leaves the switch and meets the final return, which also gives a value outside the
    // enumeration a colour.
    switch (colour) {
    case PageColour::red:
        return *wxRED;
    case PageColour::blue:
        return *wxBLUE;
    case PageColour::lightGrey:
        return *wxLIGHT_GREY;
    case PageColour::black:
        break;
    }
    return *wxBLACK;
}

wxPenStyle penStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::dotted:
        return wxPENSTYLE_DOT;
    case LineStyle::shortDashed:
        return wxPENSTYLE_SHORT_DASH;
    case LineStyle::dotDashed:
        return wxPENSTYLE_DOT_DASH;
    case LineStyle::solid:
        break;
    }
    return wxPENSTYLE_SOLID;
}

}  // namespace

void drawLines(wxDC& dc, const std::vector<PagePoint>& vertices)
{
    std::vector<wxPoint> points;
    points.reserve(vertices.size());
    for (const PagePoint& vertex : vertices)
        points.emplace_back(vertex.x, vertex.y);
    dc.DrawLines(static_cast<int>(points.size()), points.data());
}

DevicePainter::DevicePainter(wxDC& dc, PolylineSink* polylines) : dc_(dc), polylines_(polylines) {}

// The raw pointer is read from ownedPolylines_, which the class declares before polylines_ and so
// initialises first; the two members must keep that order.
DevicePainter::DevicePainter(wxDC& dc, std::unique_ptr<PolylineSink> polylines)
    : dc_(dc), ownedPolylines_(std::move(polylines)), polylines_(ownedPolylines_.get())
{
}

wxFont DevicePainter::font(PageFont font)
{
    return pageFont(font);
}

void DevicePainter::apply(const DrawStyle& style)
{
    // While applied_ is empty, `first` ends each condition below before applied_ is dereferenced.
    const bool first = !applied_;
    // The mode is no part of DrawStyle, so it is set once; it keeps the gaps of dotted lines and
    // the ground behind texts unpainted.
    if (first)
        dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // One pen carries both colour and line style: going from solid black to dotted black replaces
    // it and leaves brush, font and text colour alone.
    if (first || style.lineColour != applied_->lineColour || style.lineStyle != applied_->lineStyle)
        dc_.SetPen(wxPen(stockColour(style.lineColour), 1, penStyle(style.lineStyle)));
    if (first || style.filledWhite != applied_->filledWhite)
        dc_.SetBrush(style.filledWhite ? *wxWHITE_BRUSH : *wxTRANSPARENT_BRUSH);
    if (first || style.font != applied_->font)
        dc_.SetFont(font(style.font));
    if (first || style.textColour != applied_->textColour)
        dc_.SetTextForeground(stockColour(style.textColour));
    applied_ = style;
}

void DevicePainter::line(const AxisLine& line, const DrawStyle& style)
{
    apply(style);
    dc_.DrawLine(line.fromX, line.fromY, line.toX, line.toY);
}

void DevicePainter::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    apply(style);
    dc_.DrawText(wxString::FromUTF8(text), x, y);
}

void DevicePainter::rectangle(const PageRect& rect, const DrawStyle& style)
{
    apply(style);
    dc_.DrawRectangle(rect.x, rect.y, rect.width, rect.height);
}

void DevicePainter::points(const std::vector<PagePoint>& points, const DrawStyle& style)
{
    apply(style);
    for (const PagePoint& point : points)
        dc_.DrawPoint(point.x, point.y);
}

void DevicePainter::polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style)
{
    apply(style);
    if (polylines_ != nullptr)
        polylines_->drawPolyline(dc_, vertices);
    else
        drawLines(dc_, vertices);
}

// In the device's own font where it has that one: a metafile records the
// font a measure selects, and the page's texts are measured in the font
// they are drawn in.
PageSize DevicePainter::textSize(const std::string& text, PageFont font)
{
    wxCoord width = 0;
    wxCoord height = 0;
    if (applied_ && applied_->font == font) {
        dc_.GetTextExtent(wxString::FromUTF8(text), &width, &height);
    } else {
        // Passed for this one measure and not through apply(), so applied_ still holds. The
        // qualified name is needed because the parameter hides the method.
        const wxFont measured = DevicePainter::font(font);
        dc_.GetTextExtent(wxString::FromUTF8(text), &width, &height, nullptr, nullptr, &measured);
    }
    return {width, height};
}
