/*
 * Passes each painter call with its arguments unchanged to one other painter, so that a derived
 * class overrides just the calls it alters and reaches the target through next_. Passes and blocks
 * are forwarded too: their base versions do nothing, and the target would otherwise never learn of
 * them.
 */
#pragma once

#include "page_painter.h"

#include <memory>

// A painter that hands every call on to another, for a painter that
// changes some of them.
class ForwardingPainter : public PagePainter {
public:
    // Borrows the painter, which must outlive this one.
    explicit ForwardingPainter(PagePainter& next) : next_(next) {}
    // Owning the painter it hands on to.
    explicit ForwardingPainter(std::unique_ptr<PagePainter> next)
        : owned_(std::move(next)), next_(*owned_)
    {
    }

    void beginPass(const std::optional<PageRect>& laterFill) override
    {
        next_.beginPass(laterFill);
    }
    void endPass() override { next_.endPass(); }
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
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override
    {
        next_.points(points, style);
    }
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override
    {
        next_.polyline(vertices, style);
    }
    PageSize textSize(const std::string& text, PageFont font) override
    {
        return next_.textSize(text, font);
    }

private:
    // Empty when the painter is borrowed. It must stay declared before next_: members are
    // initialised in that order, and next_ is bound to what this pointer holds.
    std::unique_ptr<PagePainter> owned_;

protected:
    PagePainter& next_;
};
