// The functions the page's script calls, on one PageSession. Strings go
// out as pointers to UTF-8 that stay valid until the next call.

#include "box_texts.h"
#include "command_table.h"
#include "page_session.h"
#include "window_texts.h"

#include <emscripten/emscripten.h>
#include <emscripten/version.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Lives as long as the module, so the parameters, metrics and last drawing carry over from one
// exported call to the next.
PageSession session;
// Filled part by part by orvane_address_part, then used up by orvane_start.
std::vector<AddressPart> address;
// Held at file scope so that the characters outlive the function that returns them. There is one
// such string for all, so the script must copy an answer before it asks for the next.
std::string answer;  // the last string handed out

const char* handOut(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orvane_address_part(const char* name, int hasValue, const char* value)
{
    // The flag tells a part with an empty value from a part with none. The value pointer is read
    // just when the flag is nonzero.
    address.push_back({name, hasValue != 0 ? std::optional<std::string>(value) : std::nullopt});
}

EMSCRIPTEN_KEEPALIVE void orvane_font_metrics(int textAdvance, int textHeight, int textAscent,
                                              int titleAdvance, int titleHeight, int titleAscent)
{
    // Filled by position, so the order must stay that of the fields in FontMetrics.
    session.setFontMetrics(
        {textAdvance, textHeight, textAscent, titleAdvance, titleHeight, titleAscent});
}

// Starts from the address parts given so far; the message, or "".
EMSCRIPTEN_KEEPALIVE const char* orvane_start()
{
    std::string message = session.start(address);
    // Without this a second start would see the old parts in front of the new ones.
    address.clear();
    return handOut(std::move(message));
}

EMSCRIPTEN_KEEPALIVE void orvane_paint()
{
    session.paint();
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* orvane_commands()
{
    // Does not pass through the answer string. The number of values comes from
    // orvane_command_count, so the two belong together, with no paint in between.
    return session.drawing().commands().data();
}

EMSCRIPTEN_KEEPALIVE int orvane_command_count()
{
    return static_cast<int>(session.drawing().commands().size());
}

EMSCRIPTEN_KEEPALIVE int orvane_extent_width()
{
    return session.drawing().extent().width;
}

EMSCRIPTEN_KEEPALIVE int orvane_extent_height()
{
    return session.drawing().extent().height;
}

EMSCRIPTEN_KEEPALIVE const char* orvane_text_bytes()
{
    return session.drawing().textBytes().data();
}

EMSCRIPTEN_KEEPALIVE const char* orvane_readable_lines()
{
    // Points into the session's own string, so a later handOut does not overwrite it.
    return session.readableLines().c_str();
}

EMSCRIPTEN_KEEPALIVE int orvane_command(int id)
{
    // Does not paint by itself: on a 1 the script has to call orvane_paint.
    return session.command(id) ? 1 : 0;
}

// Whether a toggle's menu item shows its check mark; 0 for the rest.
EMSCRIPTEN_KEEPALIVE int orvane_checked(int id)
{
    switch (id) {
    case ID_TOGGLE_AUTOSCALE:
        return session.parameters().autoScale != 0 ? 1 : 0;
    case ID_TOGGLE_DYNAMIC:
        return session.parameters().dynamic() ? 1 : 0;
    default:
        return 0;
    }
}

// The menu bar and its commands, from which the page builds its menus, keys
// and touch controls (commandTableJson).
EMSCRIPTEN_KEEPALIVE const char* orvane_command_table()
{
    return handOut(commandTableJson());
}

// The shell's own texts by name: "status" (the status line), "help-caption",
// "about-caption", "save-page-caption", "save-trace-caption", "not-saved-caption";
// "" for any other name.
EMSCRIPTEN_KEEPALIVE const char* orvane_shell_text(const char* name)
{
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"status", kStatusLineText},
        {"help-caption", kHelpCaption},
        {"about-caption", kAboutCaption},
        {"save-page-caption", kSavePageCaption},
        {"save-trace-caption", kSaveTraceCaption},
        {"not-saved-caption", kNotSavedCaption},
    };
    for (const auto& text : texts) {
        if (std::strcmp(text.name, name) == 0)
            return text.text;
    }
    return "";
}

EMSCRIPTEN_KEEPALIVE const char* orvane_address()
{
    return handOut(session.address());
}

EMSCRIPTEN_KEEPALIVE const char* orvane_parameters_text()
{
    return handOut(session.parametersText());
}

EMSCRIPTEN_KEEPALIVE const char* orvane_svg()
{
    return handOut(session.svg());
}

EMSCRIPTEN_KEEPALIVE const char* orvane_trace_csv()
{
    return handOut(session.traceCsv());
}

EMSCRIPTEN_KEEPALIVE const char* orvane_help_text()
{
    return handOut(helpText());
}

// The window names its toolkit where the page names its compiler's kit.
EMSCRIPTEN_KEEPALIVE const char* orvane_about_text()
{
    // The three numbers are macros fixed when the module is compiled; 1, 2 and 3 would give
    // "emscripten-1.2.3".
    return handOut(aboutTextUsing("  using emscripten-" + std::to_string(__EMSCRIPTEN_major__) +
                                  '.' + std::to_string(__EMSCRIPTEN_minor__) + '.' +
                                  std::to_string(__EMSCRIPTEN_tiny__)));
}

}  // extern "C"
