#pragma once

#include "forwarding_painter.h"

#include <string>
#include <vector>

// Hands every call on, and keeps the texts the page draws outside the
// plot's passes: the title, the panel's lines and the peak texts, in the
// order drawn. A screen reader reads them beside the canvas.
class ReadableTexts : public ForwardingPainter {
public:
    using ForwardingPainter::ForwardingPainter;

    void beginPass(const std::optional<PageRect>& laterFill) override;
    void endPass() override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    bool inPass_ = false;
    std::vector<std::string> lines_;
};
