#pragma once

#include "plain_cairo_painter.h"
#include "repeated_dashes.h"
#include "text_layouts.h"

#include <string>
#include <vector>

// The plain drawing with less work for the same pixels: the lines of a
// block stroked together, one stroke per style, then its texts; dotted and
// dashed lines laid as repeated periods (repeated_dashes.h); each text laid
// out once per drawing, for its measure and its draw alike
// (text_layouts.h). Each holds where the plain drawing is known to give the
// same pixels, and hands over to it everywhere else.
class SpeedCairoPainter final : public PlainCairoPainter {
public:
    SpeedCairoPainter(cairo_t* cairo, CairoTarget target, PangoPageText& texts);

    void beginBlock() override;
    void endBlock() override;
    void line(const AxisLine& line, const DrawStyle& style) override;
    void text(const std::string& text, int x, int y, const DrawStyle& style) override;
    PageSize textSize(const std::string& text, PageFont font) override;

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

    void drawLines(const std::vector<AxisLine>& lines, const DrawStyle& style);
    void drawText(const std::string& text, int x, int y, const DrawStyle& style);
    void drawBlockLines();

    RepeatedDashes dashes_;
    TextLayouts layouts_;
    bool inBlock_ = false;
    std::vector<BlockLine> blockLines_;
    std::vector<BlockText> blockTexts_;
};
