#pragma once

#include "page_painter.h"

#include <memory>

// A painter that hands every draw on to another, for filters to override
// what they leave out.
class ForwardingPainter : public PagePainter {
public:
    explicit ForwardingPainter(PagePainter& next) : next_(next) {}
    // Owning the painter it hands on to.
    explicit ForwardingPainter(std::unique_ptr<PagePainter> next)
        : owned_(std::move(next)), next_(*owned_)
    {
    }

    void beginPass(bool coveredLater) override { next_.beginPass(coveredLater); }
    void beginBlock() override { next_.beginBlock(); }
    void endBlock() override { next_.endBlock(); }
    void line(const AxisLine& line, const DrawStyle& style) override { next_.line(line, style); }
    void text(const std::string& text, int x, int y, const DrawStyle& style) override
    {
        next_.text(text, x, y, style);
    }
    void rectangle(const PageRect& rect, const DrawStyle& style) override
    {
        next_.rectangle(rect, style);
    }
    void points(const std::vector<wxPoint>& points, const DrawStyle& style) override
    {
        next_.points(points, style);
    }
    void polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style) override
    {
        next_.polyline(vertices, style);
    }

private:
    std::unique_ptr<PagePainter> owned_;

protected:
    PagePainter& next_;
};

// The screen's shortcut: in a pass that a later one covers, the trace and
// the dotted lines' dots inside the frame's interior are left out. Each
// pass's frame fill hides what the pass before drew inside the frame, so
// on pixels the result is the same.
class CoveredTraceLeftOut final : public ForwardingPainter {
public:
    using ForwardingPainter::ForwardingPainter;

    void beginPass(bool coveredLater) override;
    void line(const AxisLine& line, const DrawStyle& style) override;
    void points(const std::vector<wxPoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style) override;

private:
    bool covered_ = false;
};

// For a drawing's bounds alone: a pass that a later one covers draws
// nothing. Every pass draws the same frame, grid and texts, and what
// differs, the trace and the markers with their numbers, lies within what
// the last pass and the level lines' labels span.
class CoveredPassesLeftOut final : public ForwardingPainter {
public:
    using ForwardingPainter::ForwardingPainter;

    void beginPass(bool coveredLater) override;
    void beginBlock() override;
    void endBlock() override;
    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<wxPoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style) override;

private:
    bool covered_ = false;
};
