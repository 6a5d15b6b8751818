/*
 * Holds back the draws of a series of passes and hands on only what stays visible, once the last
 * pass ends. Draws hidden by the pass's later fill are dropped on arrival, and keep() marks an
 * earlier draw when an equal one follows. endPass() then walks the list in order and sends the
 * rest to next_, which gets no pass calls from here. Outside passes every draw goes straight
 * through.
 */
#include "seen_draws.h"

#include "draw_key.h"

void SeenDraws::beginPass(const std::optional<PageRect>& laterFill)
{
    inPasses_ = true;
    laterFill_ = laterFill;
}

void SeenDraws::endPass()
{
    // A pass with a later fill is followed by another, so its draws keep waiting; a later pass may
    // still repeat them.
    if (laterFill_)
        return;
    // The last pass is over: what is seen of all of them goes on, in order,
    // but for blocks left empty.
    inPasses_ = false;
    // A block's begin waits here until something inside it is handed on. For begin, repeated line,
    // end, nothing goes out; with one unrepeated line, begin goes out just before it. There is
    // room for one begin, so blocks must not nest.
    const Draw* pendingBegin = nullptr;
    for (const Draw& draw : draws_) {
        if (draw.repeatedLater)
            continue;
        if (draw.kind == Kind::beginBlock) {
            pendingBegin = &draw;
            continue;
        }
        if (draw.kind == Kind::endBlock && pendingBegin != nullptr) {
            pendingBegin = nullptr;  // nothing of the block is seen
            continue;
        }
        if (pendingBegin != nullptr) {
            handOn(*pendingBegin);
            pendingBegin = nullptr;
        }
        handOn(draw);
    }
    // Both go together, since lastOfKey_ holds indexes into draws_.
    draws_.clear();
    lastOfKey_.clear();
}

bool SeenDraws::hiddenLater(const PixelBox& box, bool isText) const
{
    return laterFill_ && hiddenByLaterFill(*laterFill_, box, isText);
}

void SeenDraws::keep(Draw draw, const std::string& key)
{
    if (!key.empty()) {
        // The key leaves out the pass's fill, so a draw matches across all passes of the series. A
        // grid line stored at 2 and again at 40 in the last pass is marked at 2 and drawn once, at
        // its later place in the order.
        const auto [earlier, isNew] = lastOfKey_.try_emplace(key, draws_.size());
        if (!isNew) {
            draws_[earlier->second].repeatedLater = true;
            earlier->second = draws_.size();
        }
    }
    draws_.push_back(std::move(draw));
}

void SeenDraws::handOn(const Draw& draw)
{
    switch (draw.kind) {
    case Kind::beginBlock:
        next_.beginBlock();
        break;
    case Kind::endBlock:
        next_.endBlock();
        break;
    case Kind::line:
        next_.line(draw.line, draw.style);
        break;
    case Kind::text:
        next_.text(draw.text, draw.textCorner.x, draw.textCorner.y, draw.style);
        break;
    case Kind::rectangle:
        next_.rectangle(draw.rect, draw.style);
        break;
    case Kind::points:
        next_.points(draw.vertices, draw.style);
        break;
    case Kind::polyline:
        next_.polyline(draw.vertices, draw.style);
        break;
    }
}

void SeenDraws::beginBlock()
{
    if (inPasses_)
        keep({Kind::beginBlock, {}, {}, {}, {}, {}, {}}, {});
    else
        next_.beginBlock();
}

void SeenDraws::endBlock()
{
    if (inPasses_)
        keep({Kind::endBlock, {}, {}, {}, {}, {}, {}}, {});
    else
        next_.endBlock();
}

void SeenDraws::line(const AxisLine& line, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.line(line, style);
        return;
    }
    if (hiddenLater(boxOf(line), false))
        return;
    keep({Kind::line, style, line, {}, {}, {}, {}},
         drawKey('l', {line.fromX, line.fromY, line.toX, line.toY}, style));
}

void SeenDraws::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.text(text, x, y, style);
        return;
    }
    // Without a later fill nothing can hide the text, so the last pass skips the measuring.
    if (laterFill_) {
        const wxSize size = textSize(text, style.font);
        // The box includes its last pixel, hence the minus one: a text at x 10 that is 30 wide
        // ends at 39.
        if (hiddenLater({x, y, x + size.x - 1, y + size.y - 1}, true))
            return;
    }
    keep({Kind::text, style, {}, {}, text, {x, y}, {}}, drawKey('t', {x, y}, style, text));
}

void SeenDraws::rectangle(const PageRect& rect, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.rectangle(rect, style);
        return;
    }
    if (hiddenLater(boxOf(rect), false))
        return;
    keep({Kind::rectangle, style, {}, rect, {}, {}, {}},
         drawKey('r', {rect.x, rect.y, rect.width, rect.height}, style));
}

void SeenDraws::points(const std::vector<wxPoint>& points, const DrawStyle& style)
{
    keepVertices(Kind::points, points, style);
}

void SeenDraws::polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style)
{
    keepVertices(Kind::polyline, vertices, style);
}

void SeenDraws::keepVertices(Kind kind, const std::vector<wxPoint>& vertices,
                             const DrawStyle& style)
{
    if (!inPasses_) {
        if (kind == Kind::points)
            next_.points(vertices, style);
        else
            next_.polyline(vertices, style);
        return;
    }
    // An empty list has no box and draws nothing, so it is dropped before boxOf() is asked. The
    // others get no key and are left out only when hidden.
    if (vertices.empty() || hiddenLater(boxOf(vertices), false))
        return;
    keep({kind, style, {}, {}, {}, {}, vertices}, {});
}

wxSize SeenDraws::textSize(const std::string& text, PageFont font)
{
    // One lookup both finds a known size and makes room for a new one, so next_ measures each text
    // and font once. The sizes outlast endPass(), unlike the draws.
    const auto [known, isNew] = textSizes_.try_emplace({text, font});
    if (isNew)
        known->second = next_.textSize(text, font);
    return known->second;
}
