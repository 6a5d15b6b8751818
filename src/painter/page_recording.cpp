/*
 * Stores a page's draws as a list of calls that replayOnto() can play onto any painter, more than
 * once, since playing changes nothing here. While recording, a non-text draw that the pass's later
 * fill hides is not stored, and a keyed draw that comes again is marked so that only its last
 * occurrence is played. calls_ and repeatedLater_ grow together in keep(), one flag for each call,
 * and lastOfKey_ holds indexes into both.
 */
#include "page_recording.h"

#include "draw_key.h"

#include <stdexcept>

namespace {

// A pass's later fill as part of a draw's name.
std::string fillKey(const std::optional<PageRect>& fill)
{
    // With the fill in the key, draws match only between passes that have the same later fill. A
    // line in two passes covered by one fill is kept from the second; the same line in the last
    // pass, keyed with "n", is kept as well.
    return fill ? drawKey('f', {fill->x, fill->y, fill->width, fill->height}, DrawStyle())
                : std::string("n");
}

}  // namespace

void PageRecording::beginPass(const std::optional<PageRect>& laterFill)
{
    inPasses_ = true;
    laterFill_ = laterFill;
    // The later fill travels in the call's rect field, from where replayOnto() hands it to the
    // painter's beginPass().
    keep({Kind::beginPass, {}, {}, laterFill, {}, {}, {}}, {});
}

void PageRecording::endPass()
{
    keep({Kind::endPass, {}, {}, {}, {}, {}, {}}, {});
    // laterFill_ must be tested before the reset below, as its absence is what marks the last
    // pass. Forgetting the keys keeps a later series of passes from matching this one.
    if (!laterFill_) {  // the last pass: repeats are over
        inPasses_ = false;
        lastOfKey_.clear();
    }
    laterFill_.reset();
}

void PageRecording::beginBlock()
{
    keep({Kind::beginBlock, {}, {}, {}, {}, {}, {}}, {});
}

void PageRecording::endBlock()
{
    keep({Kind::endBlock, {}, {}, {}, {}, {}, {}}, {});
}

void PageRecording::keep(Call call, std::string key)
{
    if (inPasses_ && !key.empty()) {
        key += fillKey(laterFill_);
        // The size before push_back is the index this call will get. If a key was last seen at 4
        // and comes again at 9, flag 4 is set and the key then points to 9.
        const auto [earlier, isNew] = lastOfKey_.try_emplace(std::move(key), calls_.size());
        if (!isNew) {
            repeatedLater_[earlier->second] = true;
            earlier->second = calls_.size();
        }
    }
    calls_.push_back(std::move(call));
    repeatedLater_.push_back(false);
}

bool PageRecording::hiddenLater(const PixelBox& box) const
{
    return laterFill_ && hiddenByLaterFill(*laterFill_, box, false);
}

void PageRecording::line(const AxisLine& line, const DrawStyle& style)
{
    if (!hiddenLater(boxOf(line)))
        keep({Kind::line, style, line, {}, {}, {}, {}},
             drawKey('l', {line.fromX, line.fromY, line.toX, line.toY}, style));
}

void PageRecording::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    // Stored without a hidden test, because that needs the text's size and textSize() here throws.
    keep({Kind::text, style, {}, {}, text, wxPoint(x, y), {}}, drawKey('t', {x, y}, style, text));
}

void PageRecording::rectangle(const PageRect& rect, const DrawStyle& style)
{
    if (!hiddenLater(boxOf(rect)))
        keep({Kind::rectangle, style, {}, rect, {}, {}, {}},
             drawKey('r', {rect.x, rect.y, rect.width, rect.height}, style));
}

void PageRecording::points(const std::vector<wxPoint>& points, const DrawStyle& style)
{
    // An empty list is stored without asking for its box. Points and polylines get an empty key,
    // so repeats of them are all played.
    if (points.empty() || !hiddenLater(boxOf(points)))
        keep({Kind::points, style, {}, {}, {}, {}, points}, {});
}

void PageRecording::polyline(const std::vector<wxPoint>& vertices, const DrawStyle& style)
{
    if (vertices.empty() || !hiddenLater(boxOf(vertices)))
        keep({Kind::polyline, style, {}, {}, {}, {}, vertices}, {});
}

wxSize PageRecording::textSize(const std::string&, PageFont)
{
    throw std::logic_error(
        "a page recording measures no text: the painter it is replayed onto does");
}

void PageRecording::replayOnto(PagePainter& painter) const
{
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (repeatedLater_[i])
            continue;
        const Call& call = calls_[i];
        switch (call.kind) {
        case Kind::beginPass:
            painter.beginPass(call.rect);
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
            painter.line(call.line, call.style);
            break;
        case Kind::text:
            painter.text(call.text, call.textCorner.x, call.textCorner.y, call.style);
            break;
        case Kind::rectangle:
            // rectangle() stores a rect with each call of this kind, so the optional is filled
            // here.
            painter.rectangle(*call.rect, call.style);
            break;
        case Kind::points:
            painter.points(call.vertices, call.style);
            break;
        case Kind::polyline:
            painter.polyline(call.vertices, call.style);
            break;
        }
    }
}
