#include "page_session.h"

#include "app_version.h"
#include "command_table.h"
#include "program_random.h"
#include "readable_texts.h"
#include "seen_draws.h"
#include "spectrum_model.h"
#include "spectrum_page.h"
#include "svg_painter.h"
#include "settings.h"
#include "trace_recording.h"

#include <cstdio>

PageSession::PageSession()
    : commands_([this](const std::string& text, PageFont font) { return measure(text, font); })
{
}

std::string PageSession::start(const std::vector<AddressPart>& address)
{
    std::string message;
    const std::variant<CommandLine, UsageError> parsed = parseAddress(address);
    if (const auto* line = std::get_if<CommandLine>(&parsed)) {
        parameters_ = line->parameters;
        seed_ = line->seed;
    } else {
        parameters_ = ModelParameters();
        seed_.reset();
        message = "orvane: " + std::get<UsageError>(parsed).message;
    }
    startProgramRandom(seed_);
    paintsSinceStart_ = 0;
    lastNoise_.reset();
    return message;
}

PageSize PageSession::measure(const std::string& text, PageFont font) const
{
    int glyphs = 0;
    for (const char c : text)
        glyphs += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    if (font == PageFont::title)
        return {glyphs * metrics_.titleAdvance, metrics_.titleHeight};
    return {glyphs * metrics_.textAdvance, metrics_.textHeight};
}

void PageSession::paint()
{
    commands_.clear();
    lastParameters_ = parameters_;
    if (const auto* own = dynamic_cast<const AdditiveFeedbackGenerator*>(&programRandom()))
        lastNoise_ = *own;
    ++paintsSinceStart_;
    SeenDraws seen(commands_);
    ReadableTexts readable(seen);
    drawSpectrumPage(readable, parameters_, programRandom());
    readableLines_.clear();
    for (const std::string& line : readable.lines())
        readableLines_ += line + '\n';
}

bool PageSession::command(int id)
{
    const CommandSpec* command = findCommand(id);
    if (command == nullptr)
        return false;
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
    if (!lastNoise_)
        return {};
    AdditiveFeedbackGenerator noise = *lastNoise_;
    SvgPainter svg([this](const std::string& t, PageFont font) { return measure(t, font); },
                   metrics_.textAscent, metrics_.titleAscent);
    SeenDraws seen(svg);
    ReadableTexts readable(seen);
    drawSpectrumPage(readable, lastParameters_, noise);

    std::string pageTitle = readable.lines().empty() ? "" : readable.lines().front();
    while (!pageTitle.empty() && pageTitle.back() == ' ')
        pageTitle.pop_back();
    // The seed draws this page again only where it is its first drawing.
    const std::optional<unsigned> seed = paintsSinceStart_ == 1 ? seed_ : std::nullopt;
    return svg.picture(pageTitle, std::string("Orvane ") + kProjectVersion + ": " +
                                      settingsDescription(lastParameters_, seed));
}

std::string PageSession::traceCsv() const
{
    if (!lastNoise_)
        return {};
    AdditiveFeedbackGenerator noise = *lastNoise_;
    const SpectrumStatistics statistics = computeStatistics(lastParameters_, noise);
    return traceAsCsv(recordTrace(lastParameters_, statistics, noise));
}
