#pragma once

#include "forwarding_painter.h"
#include "kept_draws.h"
#include "later_fill.h"

#include <map>
#include <utility>

// A drawing holds what is seen, once, in the order it is seen, whatever
// it is drawn on: the screen, a bitmap, a vector picture or a measure of
// bounds.
// - In a pass that a later one covers, a draw that lies wholly within what
//   the later pass fills (its frame, outline and all) is left out: the
//   fill hides it. What reaches outside stays, in its place.
// - A draw that repeats an earlier one of the passes at the same place,
//   in the same style, is drawn once, where it is drawn last: a label
//   drawn over itself in every pass keeps the weight it has in one pass.
// The passes' draws are kept until the last pass ends, then handed on.
class SeenDraws final : public ForwardingPainter {
public:
    using ForwardingPainter::ForwardingPainter;

    void beginPass(const std::optional<PageRect>& laterFill) override;
    void endPass() override;
    void beginBlock() override;
    void endBlock() override;
    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    void rectangle(const PageRect& rect, const DrawStyle& style) override;
    void points(const std::vector<PagePoint>& points, const DrawStyle& style) override;
    void polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

private:
    using Draw = KeptDraws::Draw;
    using Kind = KeptDraws::Kind;

    // Whether the pass's later fill hides every pixel of `box`; a text's
    // box must keep clear of the fill's outline.
    bool hiddenLater(const PixelBox& box, bool isText) const;
    // Points and polylines: never repeated, and long.
    void keepVertices(Kind kind, const std::vector<PagePoint>& vertices, const DrawStyle& style);

    bool inPasses_ = false;
    std::optional<PageRect> laterFill_;
    // The passes' draws, repeats named across all of them.
    KeptDraws draws_;
    std::map<std::pair<std::string, PageFont>, PageSize> textSizes_;
};
