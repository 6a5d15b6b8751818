#pragma once

#include "kept_draws.h"
#include "later_fill.h"
#include "page_painter.h"

// One drawing of the page kept as its painter calls, so that every picture
// of a copy draws that very page without working its noise out again. It
// keeps less than was drawn, but only what the painter of what is seen
// (seen_draws.h) would leave out on any device, so that every device still
// draws from it exactly what it draws from the page itself:
// - in a pass that a later one covers, a line, rectangle, run of points or
//   polyline that the later fill hides: an 85-pass drawing keeps one trace;
// - in the passes, a draw that a later one of the same name (draw_key.h)
//   under the same later fill repeats: an 85-pass drawing keeps each
//   label once. Under the same fill, both are hidden or both are not.
// Whether a text reaches past the fill depends on the device that measures
// it, so texts are left for the replay's painter to judge. Every pass and
// block is kept.
class PageRecording final : public PagePainter {
public:
    void beginPass(const std::optional<PageRect>& laterFill) override;
    void endPass() override;
    void beginBlock() override;
    void endBlock() override;
    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    // A recording is measured by the painter it is replayed onto; the page's
    // elements never measure while they draw.
    PageSize textSize(const std::string& text, PageFont font) override;

    // The kept calls, in order, onto `painter`.
    void replayOnto(PagePainter& painter) const;

private:
    using Kind = KeptDraws::Kind;

    bool hiddenLater(const PixelBox& box) const;
    // Keeps a call; in the passes, repeats are named under the later fill.
    void keep(KeptDraws::Draw draw);

    KeptDraws calls_;
    bool inPasses_ = false;
    std::optional<PageRect> laterFill_;
};
