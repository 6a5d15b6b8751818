/*
 * Turns an address into parameters and paints them as canvas commands, with the last painting on
 * call as SVG or CSV. A paint copies the parameters to lastParameters_ and sends the page through
 * ReadableTexts, then SeenDraws, into commands_. The SVG and CSV work from that copy and
 * lastDraws_, so a command given since the last paint does not show in them.
 */
#include "page_session.h"

#include "command_table.h"
#include "page_geometry.h"
#include "picture_format.h"
#include "program_random.h"
#include "readable_texts.h"
#include "seen_draws.h"
#include "settings.h"
#include "spectrum_model.h"
#include "spectrum_page.h"
#include "trace_recording.h"
#include "trace_report.h"

// The measure given to commands_ holds `this`, so the session must stay where it was built.
PageSession::PageSession()
    : lastDraws_(page::kPageDrawModulus), metrics_(std::make_shared<CanvasTextMetrics>()),
      commands_(
          [this](const std::string& text, PageFont font) { return metrics_->size(text, font); })
{
}

PageSize PageSession::CanvasTextMetrics::size(const std::string& text, PageFont font)
{
    int glyphs = 0;
    // UTF-8 continuation bytes (10xxxxxx) add no glyph: "aé" is three bytes but two glyphs, 14
    // wide at an advance of 7.
    for (const char c : text)
        glyphs += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    if (font == PageFont::title)
        return {glyphs * fonts.titleAdvance, fonts.titleHeight};
    return {glyphs * fonts.textAdvance, fonts.textHeight};
}

int PageSession::CanvasTextMetrics::ascent(PageFont font)
{
    return font == PageFont::title ? fonts.titleAscent : fonts.textAscent;
}

std::string PageSession::start(const std::vector<AddressPart>& address)
{
    std::string message;
    const std::variant<CommandLine, UsageError> parsed = parseAddress(address);
    if (const auto* line = std::get_if<CommandLine>(&parsed)) {
        parameters_ = line->parameters;
        seed_ = line->seed;
    } else {
        // Both are reset so that nothing of an earlier start outlives a wrong address.
        parameters_ = ModelParameters();
        seed_.reset();
        message = "orvane: " + std::get<UsageError>(parsed).message;
    }
    startProgramRandom(seed_);
    paintsSinceStart_ = 0;
    lastDraws_.forget();
    return message;
}

void PageSession::paint()
{
    commands_.clear();
    lastParameters_ = parameters_;
    ++paintsSinceStart_;
    SeenDraws seen(commands_);
    ReadableTexts readable(seen);
    drawSpectrumPage(readable, parameters_, lastDraws_.start(programRandom()));
    readableLines_.clear();
    for (const std::string& line : readable.lines())
        readableLines_ += line + '\n';
}

bool PageSession::command(int id)
{
    const CommandSpec* command = findCommand(id);
    if (command == nullptr)
        return false;
    // The change takes hold at once, even where the answer is that no repaint is needed.
    if (command->change != nullptr)
        (parameters_.*command->change)();
    return repaints(*command);
}

std::string PageSession::parametersText() const
{
    return spokenSettings(parameters_);
}

std::string PageSession::svg() const
{
    std::unique_ptr<RandomSource> draws = lastDraws_.again();
    if (!draws)
        return {};
    std::optional<PageSnapshot> snapshot = takeSnapshot(lastParameters_, *draws, metrics_);
    if (!snapshot)
        return {};
    // The seed draws this page again only where it is its first drawing.
    if (paintsSinceStart_ == 1)
        snapshot->seed = seed_;
    return kSvgFormat.draw(*snapshot).value_or(std::string());
}

std::string PageSession::traceCsv() const
{
    std::unique_ptr<RandomSource> draws = lastDraws_.again();
    if (!draws)
        return {};
    // The statistics take their draws first and the trace goes on from the same source, so the
    // order matters.
    const SpectrumStatistics statistics = computeStatistics(lastParameters_, *draws);
    return traceAsCsv(recordTrace(lastParameters_, statistics, *draws));
}
