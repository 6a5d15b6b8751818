/*
 * Holds back what is drawn in the passes and hands on to `next_` only what is still seen at the
 * end. Each draw is dropped at once if the later fill hides it; the others wait in `draws_`, where
 * a repeat flags its earlier twin. The end of the pass without a later fill releases them in
 * order. Outside the passes calls go straight through. `next_` gets no beginPass or endPass from
 * here.
 */
#include "seen_draws.h"

void SeenDraws::beginPass(const std::optional<PageRect>& laterFill)
{
    inPasses_ = true;
    laterFill_ = laterFill;
}

void SeenDraws::endPass()
{
    // Another pass is still to come, so everything stays held back.
    if (laterFill_)
        return;
    // The last pass is over: what is seen of all of them goes on, in order,
    // but for blocks left empty.
    inPasses_ = false;
    // Points into `draws_`, which must therefore stay unchanged until the visit is over.
    const Draw* pendingBegin = nullptr;
    draws_.forEachUnrepeated([&](const Draw& draw) {
        // A block's begin waits until something in it is drawn: begin, end, begin, line, end goes
        // on as begin, line, end. One pointer is enough as long as blocks do not nest.
        if (draw.kind == Kind::beginBlock) {
            pendingBegin = &draw;
            return;
        }
        if (draw.kind == Kind::endBlock && pendingBegin != nullptr) {
            pendingBegin = nullptr;  // nothing of the block is seen
            return;
        }
        if (pendingBegin != nullptr) {
            KeptDraws::drawOnto(*pendingBegin, next_);
            pendingBegin = nullptr;
        }
        KeptDraws::drawOnto(draw, next_);
    });
    // Leaves no draws or names behind for the next run of passes.
    draws_.clear();
}

bool SeenDraws::hiddenLater(const PixelBox& box, bool isText) const
{
    return laterFill_ && hiddenByLaterFill(*laterFill_, box, isText);
}

void SeenDraws::beginBlock()
{
    if (inPasses_)
        draws_.keep({Kind::beginBlock, {}, {}, {}, {}, {}, {}}, std::string());
    else
        next_.beginBlock();
}

void SeenDraws::endBlock()
{
    if (inPasses_)
        draws_.keep({Kind::endBlock, {}, {}, {}, {}, {}, {}}, std::string());
    else
        next_.endBlock();
}

void SeenDraws::line(const AxisLine& line, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.line(line, style);
        return;
    }
    // Tested before keeping, so that a hidden draw can never flag an earlier one that is seen. For
    // the same reason one scope serves all passes here.
    if (hiddenLater(boxOf(line), false))
        return;
    draws_.keep({Kind::line, style, line, {}, {}, {}, {}}, std::string());
}

void SeenDraws::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.text(text, x, y, style);
        return;
    }
    // Without a later fill nothing can be hidden, so the text need not be measured. One at x 10
    // and 5 wide covers 10 to 14; with the margin for text the fill must span at least 9 to 15.
    if (laterFill_) {
        const PageSize size = textSize(text, style.font);
        if (hiddenLater({x, y, x + size.width - 1, y + size.height - 1}, true))
            return;
    }
    draws_.keep({Kind::text, style, {}, {}, text, {x, y}, {}}, std::string());
}

void SeenDraws::rectangle(const PageRect& rect, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.rectangle(rect, style);
        return;
    }
    if (hiddenLater(boxOf(rect), false))
        return;
    draws_.keep({Kind::rectangle, style, {}, rect, {}, {}, {}}, std::string());
}

void SeenDraws::points(const std::vector<PagePoint>& points, const DrawStyle& style)
{
    keepVertices(Kind::points, points, style);
}

void SeenDraws::polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style)
{
    keepVertices(Kind::polyline, vertices, style);
}

// Serves both points and polylines, which differ only in the call they become.
void SeenDraws::keepVertices(Kind kind, const std::vector<PagePoint>& vertices,
                             const DrawStyle& style)
{
    if (!inPasses_) {
        if (kind == Kind::points)
            next_.points(vertices, style);
        else
            next_.polyline(vertices, style);
        return;
    }
    // In the passes an empty list is dropped, as it draws nothing and boxOf needs a first point.
    if (vertices.empty() || hiddenLater(boxOf(vertices), false))
        return;
    draws_.keep({kind, style, {}, {}, {}, {}, vertices}, std::string());
}

PageSize SeenDraws::textSize(const std::string& text, PageFont font)
{
    // Each text and font is measured once and remembered, since the passes draw the same labels
    // over and over.
    const auto [known, isNew] = textSizes_.try_emplace({text, font});
    if (isNew)
        known->second = next_.textSize(text, font);
    return known->second;
}
