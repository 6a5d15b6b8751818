#include "seen_draws.h"

#include <algorithm>

namespace {

// A draw's style as part of its name.
std::string styleKey(const DrawStyle& style)
{
    return {static_cast<char>('a' + static_cast<int>(style.lineColour)),
            static_cast<char>('a' + static_cast<int>(style.lineStyle)),
            style.filledWhite ? 'f' : 'o', static_cast<char>('a' + static_cast<int>(style.font)),
            static_cast<char>('a' + static_cast<int>(style.textColour))};
}

std::string numbersKey(char kind, std::initializer_list<int> numbers, const DrawStyle& style)
{
    std::string key(1, kind);
    for (int number : numbers)
        key += std::to_string(number) + ',';
    return key + styleKey(style);
}

}  // namespace

void SeenDraws::beginPass(const std::optional<PageRect>& laterFill)
{
    inPasses_ = true;
    laterFill_ = laterFill;
}

void SeenDraws::endPass()
{
    if (laterFill_)
        return;
    // The last pass is over: what is seen of all of them goes on, in order,
    // but for blocks left empty.
    inPasses_ = false;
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
    draws_.clear();
    lastOfKey_.clear();
}

bool SeenDraws::hiddenLater(const PixelBox& box, bool isText) const
{
    if (!laterFill_)
        return false;
    // The fill's outline hides the edge pixels too, but a text's
    // antialiased glyphs may reach a little past its box.
    const int margin = isText ? 1 : 0;
    const PageRect& fill = *laterFill_;
    return box.left >= fill.x + margin && box.top >= fill.y + margin &&
           box.right <= fill.x + fill.width - 1 - margin &&
           box.bottom <= fill.y + fill.height - 1 - margin;
}

void SeenDraws::keep(Draw draw, const std::string& key)
{
    if (!key.empty()) {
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
    const PixelBox box{std::min(line.fromX, line.toX), std::min(line.fromY, line.toY),
                       std::max(line.fromX, line.toX), std::max(line.fromY, line.toY)};
    if (hiddenLater(box, false))
        return;
    keep({Kind::line, style, line, {}, {}, {}, {}},
         numbersKey('l', {line.fromX, line.fromY, line.toX, line.toY}, style));
}

void SeenDraws::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.text(text, x, y, style);
        return;
    }
    if (laterFill_) {
        const wxSize size = textSize(text, style.font);
        if (hiddenLater({x, y, x + size.x - 1, y + size.y - 1}, true))
            return;
    }
    keep({Kind::text, style, {}, {}, text, {x, y}, {}}, numbersKey('t', {x, y}, style) + text);
}

void SeenDraws::rectangle(const PageRect& rect, const DrawStyle& style)
{
    if (!inPasses_) {
        next_.rectangle(rect, style);
        return;
    }
    if (hiddenLater({rect.x, rect.y, rect.x + rect.width - 1, rect.y + rect.height - 1}, false))
        return;
    keep({Kind::rectangle, style, {}, rect, {}, {}, {}},
         numbersKey('r', {rect.x, rect.y, rect.width, rect.height}, style));
}

namespace {

// The pixels of a run of single points or vertices.
template <typename Box>
Box boxOf(const std::vector<wxPoint>& points)
{
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const wxPoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

}  // namespace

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
    if (vertices.empty() || hiddenLater(boxOf<PixelBox>(vertices), false))
        return;
    keep({kind, style, {}, {}, {}, {}, vertices}, {});
}

wxSize SeenDraws::textSize(const std::string& text, PageFont font)
{
    const auto [known, isNew] = textSizes_.try_emplace({text, font});
    if (isNew)
        known->second = next_.textSize(text, font);
    return known->second;
}
