#pragma once

#include "canvas_commands.h"
#include "model_parameters.h"
#include "page_address.h"
#include "page_text_metrics.h"
#include "repeatable_draws.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the page in a browser keeps between paints: the parameters, the
// seed its address gave, and the last drawing's calls, readable texts and
// draws. The page's script calls it through web_exports.cpp.
class PageSession {
public:
    // The advance of a glyph and the height and ascent of a line of each
    // font, as the canvas draws them (the glyphs stand one advance apart).
    struct FontMetrics {
        int textAdvance = 7;
        int textHeight = 15;
        int textAscent = 12;
        int titleAdvance = 10;
        int titleHeight = 19;
        int titleAscent = 15;
    };

    PageSession();

    // Starts from the address: its values, or where the address is wrong,
    // the start values and the command line's one-line message
    // ("orvane: ..."), which `start` returns (empty when all is well).
    // Starts the run's noise either way, from the address's seed if any.
    std::string start(const std::vector<AddressPart>& address);

    void setFontMetrics(const FontMetrics& metrics) { metrics_->fonts = metrics; }

    // One drawing of the page, from the next draws of the run's noise.
    void paint();

    // The commands of the command table (command_table.h); whether the
    // page must be painted again. The toggles take effect at the next
    // paint.
    bool command(int id);

    const ModelParameters& parameters() const { return parameters_; }
    std::string address() const { return addressQuery(parameters_, seed_); }
    // The parameters as a screen reader announces a step.
    std::string parametersText() const;

    // The last drawing again, from its own draws: as an SVG picture, and
    // what it plots as the CSV of --trace=csv. Empty before the first
    // paint.
    std::string svg() const;
    std::string traceCsv() const;

    const CanvasCommands& drawing() const { return commands_; }
    // The texts outside the plot's passes, one a line.
    const std::string& readableLines() const { return readableLines_; }

private:
    // The canvas's measures: glyphs one advance apart.
    struct CanvasTextMetrics final : PageTextMetrics {
        PageSize size(const std::string& text, PageFont font) override;
        int ascent(PageFont font) override;
        FontMetrics fonts;
    };

    ModelParameters parameters_;
    std::optional<unsigned> seed_;
    int paintsSinceStart_ = 0;
    // The last drawing's settings and draws.
    ModelParameters lastParameters_;
    RepeatableDraws lastDraws_;
    // Measures for the canvas, which the SVG takes too.
    std::shared_ptr<CanvasTextMetrics> metrics_;
    CanvasCommands commands_;
    std::string readableLines_;
};
