/*
 * Draws page lines and texts on a cairo-backed device context, either at once or collected between
 * beginBlock and endBlock. Batched lines, dashes and texts each have a drawer working on the same
 * graphics context; these take their pen or font from the device, so a style is applied before its
 * drawer is called. makeCairoPainter hands out such a painter only after checking the toolkit and
 * the context.
 */
#include "cairo_painter.h"

#include "batched_line_drawer.h"
#include "device_painter.h"
#include "known_toolkit.h"
#include "pango_text_drawer.h"
#include "repeated_dash_drawer.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <vector>

namespace {

// The device painter with its lines and texts sped up: dotted and dashed
// lines laid as repeated periods, texts laid out once per drawing, and the
// lines of a block stroked together, then its texts.
class CairoPainter final : public DevicePainter {
public:
    CairoPainter(wxDC& dc, wxGraphicsContext& context)
        : DevicePainter(dc), lines_(dc, context), dashes_(dc, context, lines_), texts_(dc, context)
    {
    }

    void beginBlock() override { inBlock_ = true; }

    void endBlock() override
    {
        inBlock_ = false;
        // Lines go first, so a block's texts lie over its lines whatever order the calls came in.
        drawBlockLines();
        for (const BlockText& text : blockTexts_)
            drawText(text.text, text.x, text.y, text.style);
        blockLines_.clear();
        blockTexts_.clear();
    }

    void line(const AxisLine& line, const DrawStyle& style) override
    {
        if (inBlock_) {
            blockLines_.push_back({line, style});
        } else if (style.lineStyle == LineStyle::solid) {
            DevicePainter::line(line, style);
        } else {
            apply(style);
            dashes_.draw({line});
        }
    }

    void text(const std::string& text, int x, int y, const DrawStyle& style) override
    {
        if (inBlock_)
            blockTexts_.push_back({text, x, y, style});
        else
            drawText(text, x, y, style);
    }

private:
    struct BlockLine {
        AxisLine line;
        DrawStyle style;
    };
    struct BlockText {
        std::string text;
        int x, y;
        DrawStyle style;
    };

    void drawText(const std::string& text, int x, int y, const DrawStyle& style)
    {
        apply(style);
        texts_.draw(wxString::FromUTF8(text), x, y);
    }

    // The block's lines of each style in one go, styles in their first
    // draw's order.
    void drawBlockLines()
    {
        std::vector<bool> drawn(blockLines_.size(), false);
        std::vector<AxisLine> sameStyle;
        for (std::size_t first = 0; first < blockLines_.size(); ++first) {
            if (drawn[first])
                continue;
            const DrawStyle& style = blockLines_[first].style;
            sameStyle.clear();
            for (std::size_t i = first; i < blockLines_.size(); ++i) {
                if (!drawn[i] && blockLines_[i].style == style) {
                    sameStyle.push_back(blockLines_[i].line);
                    drawn[i] = true;
                }
            }
            apply(style);
            if (style.lineStyle == LineStyle::solid)
                lines_.draw(sameStyle);
            else
                dashes_.draw(sameStyle);
        }
    }

    // Declared before dashes_, which is handed a reference to it in the constructor and falls back
    // on it for lines that cannot be laid as repeated periods.
    BatchedLineDrawer lines_;
    RepeatedDashDrawer dashes_;
    PangoTextDrawer texts_;
    bool inBlock_ = false;
    std::vector<BlockLine> blockLines_;
    std::vector<BlockText> blockTexts_;
};

}  // namespace

std::unique_ptr<PagePainter> makeCairoPainter(wxDC& dc)
{
    if (!kToolkitInsidesKnown)
        return nullptr;
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    // The dash and text drawers cast the native context to cairo_t, so a context of another
    // renderer has to be turned away here.
    if (context == nullptr || context->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        context->GetNativeContext() == nullptr)
        return nullptr;
    // The painter keeps references to the device and its context, so it must not be used after dc
    // is gone.
    return std::make_unique<CairoPainter>(dc, *context);
}
