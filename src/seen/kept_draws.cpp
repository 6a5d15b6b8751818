/*
 * Keeps painter calls as values and marks those that a later call repeats. A repeat is found by
 * name: keep looks up the last draw of the same name and scope and flags it, and a visit then
 * passes over the flagged ones. Nothing is erased on a repeat, so indices stay valid and the order
 * is kept.
 */
#include "kept_draws.h"

#include "draw_key.h"

namespace {

// A draw's name, where it has one: what a repeat of it has in common.
std::string nameOf(const KeptDraws::Draw& draw)
{
    switch (draw.kind) {
    case KeptDraws::Kind::line:
        return drawKey('l', {draw.line.fromX, draw.line.fromY, draw.line.toX, draw.line.toY},
                       draw.style);
    case KeptDraws::Kind::text:
        return drawKey('t', {draw.textCorner.x, draw.textCorner.y}, draw.style, draw.text);
    case KeptDraws::Kind::rectangle:
        return drawKey('r', {draw.rect->x, draw.rect->y, draw.rect->width, draw.rect->height},
                       draw.style);
    default:  // passes and blocks; points and polylines, never repeated, and long
        return {};
    }
}

}  // namespace

// The last of several equal draws is the one that stays: if draws 2, 5 and 9 share name and scope,
// 5 flags 2 and 9 flags 5.
void KeptDraws::keep(Draw draw, const std::optional<std::string>& scope)
{
    if (scope) {
        std::string name = nameOf(draw);
        if (!name.empty()) {
            name += *scope;
            // The size is the index `draw` gets below, so the lookup must come before the push.
            const auto [earlier, isNew] = lastOfName_.try_emplace(std::move(name), draws_.size());
            if (!isNew) {
                repeatedLater_[earlier->second] = true;
                earlier->second = draws_.size();
            }
        }
    }
    // Both vectors grow together: flag `i` belongs to draw `i`.
    draws_.push_back(std::move(draw));
    repeatedLater_.push_back(false);
}

// The names hold indices into the draws, so they must go with them.
void KeptDraws::clear()
{
    draws_.clear();
    repeatedLater_.clear();
    lastOfName_.clear();
}

// Each kind reads only its own fields. A rectangle must have its `rect`, which is dereferenced
// unchecked; a pass may have none.
void KeptDraws::drawOnto(const Draw& draw, PagePainter& painter)
{
    switch (draw.kind) {
    case Kind::beginPass:
        painter.beginPass(draw.rect);
        break;
    case Kind::endPass:
        painter.endPass();
        break;
    case Kind::beginBlock:
        painter.beginBlock();
        break;
    case Kind::endBlock:
        painter.endBlock();
        break;
    case Kind::line:
        painter.line(draw.line, draw.style);
        break;
    case Kind::text:
        painter.text(draw.text, draw.textCorner.x, draw.textCorner.y, draw.style);
        break;
    case Kind::rectangle:
        painter.rectangle(*draw.rect, draw.style);
        break;
    case Kind::points:
        painter.points(draw.vertices, draw.style);
        break;
    case Kind::polyline:
        painter.polyline(draw.vertices, draw.style);
        break;
    }
}
