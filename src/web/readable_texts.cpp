/*
 * Copies the texts drawn while no pass is open into a list, and hands each of the three calls on
 * unchanged.
 */
#include "readable_texts.h"

void ReadableTexts::beginPass(const std::optional<PageRect>& laterFill)
{
    inPass_ = true;
    ForwardingPainter::beginPass(laterFill);
}

void ReadableTexts::endPass()
{
    inPass_ = false;
    ForwardingPainter::endPass();
}

void ReadableTexts::text(const std::string& text, int x, int y, const DrawStyle& style)
{
    if (!inPass_)
        lines_.push_back(text);
    ForwardingPainter::text(text, x, y, style);
}
