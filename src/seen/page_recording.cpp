/*
 * Records painter calls into a KeptDraws, dropping on the way what the current pass's later fill
 * hides, and replays the rest. beginPass sets the fill that the following draws are judged by and
 * named under; a pass that ends without one closes the run of passes. Replay changes nothing in
 * the recording, so it can be repeated onto several painters.
 */
#include "page_recording.h"

#include "draw_key.h"

#include <stdexcept>

namespace {

// A pass's later fill as part of a draw's name.
std::string fillKey(const std::optional<PageRect>& fill)
{
    // The fill has no style of its own, so a default one fills that part of the name. Without a
    // fill the key is "n", so a label in the last pass does not replace the same label in a
    // covered pass.
    return fill ? drawKey('f', {fill->x, fill->y, fill->width, fill->height}, DrawStyle())
                : std::string("n");
}

}  // namespace

void PageRecording::beginPass(const std::optional<PageRect>& laterFill)
{
    inPasses_ = true;
    laterFill_ = laterFill;
    keep({Kind::beginPass, {}, {}, laterFill, {}, {}, {}});
}

void PageRecording::endPass()
{
    keep({Kind::endPass, {}, {}, {}, {}, {}, {}});
    // Forgetting the names keeps a later run of passes from passing over draws of this one.
    if (!laterFill_) {  // the last pass: repeats are over
        inPasses_ = false;
        calls_.forgetNames();
    }
    // Draws between two passes must not be judged by the fill of the pass that ended.
    laterFill_.reset();
}

void PageRecording::beginBlock()
{
    keep({Kind::beginBlock, {}, {}, {}, {}, {}, {}});
}

void PageRecording::endBlock()
{
    keep({Kind::endBlock, {}, {}, {}, {}, {}, {}});
}

void PageRecording::keep(KeptDraws::Draw draw)
{
    // Outside the passes there is no scope, so a draw made twice is kept twice.
    calls_.keep(std::move(draw),
                inPasses_ ? std::optional<std::string>(fillKey(laterFill_)) : std::nullopt);
}

bool PageRecording::hiddenLater(const PixelBox& box) const
{
    return laterFill_ && hiddenByLaterFill(*laterFill_, box, false);
}

void PageRecording::line(const AxisLine& line, const DrawStyle& style)
{
    if (!hiddenLater(boxOf(line)))
        keep({Kind::line, style, line, {}, {}, {}, {}});
}

void PageRecording::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    keep({Kind::text, style, {}, {}, text, PagePoint{x, y}, {}});
}

void PageRecording::rectangle(const PageRect& rect, const DrawStyle& style)
{
    if (!hiddenLater(boxOf(rect)))
        keep({Kind::rectangle, style, {}, rect, {}, {}, {}});
}

void PageRecording::points(const std::vector<PagePoint>& points, const DrawStyle& style)
{
    // boxOf needs at least one point, so the empty test comes first; an empty call is kept as it
    // was made.
    if (points.empty() || !hiddenLater(boxOf(points)))
        keep({Kind::points, style, {}, {}, {}, {}, points});
}

void PageRecording::polyline(const std::vector<PagePoint>& vertices, const DrawStyle& style)
{
    if (vertices.empty() || !hiddenLater(boxOf(vertices)))
        keep({Kind::polyline, style, {}, {}, {}, {}, vertices});
}

PageSize PageRecording::textSize(const std::string&, PageFont)
{
    throw std::logic_error(
        "a page recording measures no text: the painter it is replayed onto does");
}

void PageRecording::replayOnto(PagePainter& painter) const
{
    // Passes and blocks are replayed too, so the painter can judge texts by its own measures.
    calls_.forEachUnrepeated(
        [&](const KeptDraws::Draw& call) { KeptDraws::drawOnto(call, painter); });
}
