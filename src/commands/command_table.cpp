/*
 * Defines the program's commands once and derives the menus and a JSON description from them.
 * commandTable() holds the rows, findCommand() looks one up by id, menuBar() arranges pointers to
 * rows into menus, and commandTableJson() writes those menus out. A command that stands in no menu
 * would therefore be missing from the JSON. Table and menus are built at first use and never
 * change, so the pointers stay valid while the program runs.
 */
#include "command_table.h"

#include <cstdio>

namespace {

using A = CommandAction;
using P = ModelParameters;

}  // namespace

const std::vector<CommandSpec>& commandTable()
{
    // Rows are found by id, so their order here does not set the menus' order, but an id must not
    // occur twice: the first match would hide the second. Toggle and step rows name the
    // ModelParameters method they apply; rows with other actions have null there or leave it out.
    // Fields left out at the end of a row take their defaults.
    static const std::vector<CommandSpec> commands{
        {ID_REFRESH_GRAPH, "Redraw s11", "", "Refresh graph", A::redraw},
        {ID_COPY_CLIPBOARD, "Copy", "Ctrl-C", "Copy to clipboard", A::copy, nullptr, nullptr, true},
        {ID_SAVE_PAGE, "Save page as\u2026", "Ctrl-S", "Save the page on the screen", A::savePage,
         nullptr, nullptr, true},
        {ID_SAVE_TRACE, "Save trace as\u2026", "Ctrl-T", "Save the trace on the screen as CSV",
         A::saveTrace},
        {ID_EXIT, "Exit", "Ctrl-X", "Exit", A::exit},
        {ID_TOGGLE_AUTOSCALE, "Auto Scale", "Alt-A", "Toggle Automatic Y-scale", A::toggle,
         &P::toggleAutoScale, "Auto Y-scale on/off", true},
        {ID_TOGGLE_DYNAMIC, "Dynamic", "Alt-D", "Toggle Dynamic Redraw", A::toggle,
         &P::toggleDynamic, "Dynamic Display on/off", true},
        {ID_REDRAW_NOW, "Redraw", "Alt-R", "Redraw Spectrum Now", A::redraw, nullptr, "Redraw now",
         true},
        {ID_NOISE_DOWN, "Noise -", "Ctrl-DOWN", "Decrease N", A::step, &P::decreaseNoise,
         "decrease Noise", true},
        {ID_NOISE_UP, "Noise +", "Ctrl-UP", "Increase N", A::step, &P::increaseNoise,
         "increase Noise", true},
        {ID_BANDWIDTH_DOWN, "IF BW -", "LEFT", "Decrease BW", A::step, &P::decreaseBandwidth,
         "decrease IF BW", true},
        {ID_BANDWIDTH_UP, "IF BW +", "RIGHT", "Increase BW", A::step, &P::increaseBandwidth,
         "increase IF BW", true},
        {ID_AMPLITUDE_DOWN, "Amplitude -", "DOWN", "Decrease A", A::step, &P::decreaseAmplitude,
         "decrease Amplitude", true},
        {ID_AMPLITUDE_UP, "Amplitude +", "UP", "Increase A", A::step, &P::increaseAmplitude,
         "increase Amplitude", true},
        {ID_SHOW_HELP, "Help", "F1", "Help for Orvane", A::helpBox, nullptr, "Help.", true},
        {ID_SHOW_ABOUT, "About", "F10", "About Orvane", A::aboutBox, nullptr, "About."},
    };
    return commands;
}

// Takes any int, so an id that belongs to no command can be asked for and gives null. Callers that
// pass a known id use the result unchecked, so a removed row has to go from their lists too.
const CommandSpec* findCommand(int id)
{
    for (const CommandSpec& command : commandTable()) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

const std::vector<MenuSpec>& menuBar()
{
    static const std::vector<MenuSpec> menus = [] {
        // An id without a row would give null as well and quietly show as a separator, so every id
        // used below needs its row in the table.
        const auto c = [](CommandId id) { return findCommand(id); };
        // A null entry in a menu is a separator; the JSON writes it as null.
        const CommandSpec* separator = nullptr;
        return std::vector<MenuSpec>{
            {"File",
             {separator, separator, c(ID_REFRESH_GRAPH), c(ID_COPY_CLIPBOARD), c(ID_SAVE_PAGE),
              c(ID_SAVE_TRACE), separator, c(ID_EXIT)}},
            {"Setup",
             {c(ID_TOGGLE_AUTOSCALE), c(ID_TOGGLE_DYNAMIC), c(ID_REDRAW_NOW), separator,
              c(ID_NOISE_DOWN), c(ID_NOISE_UP), c(ID_BANDWIDTH_DOWN), c(ID_BANDWIDTH_UP),
              c(ID_AMPLITUDE_DOWN), c(ID_AMPLITUDE_UP), separator}},
            {"Help", {separator, c(ID_SHOW_HELP), separator, c(ID_SHOW_ABOUT)}},
        };
    }();
    return menus;
}

bool repaints(const CommandSpec& command)
{
    // Toggles answer false here, although they change the parameters as steps do.
    return command.action == CommandAction::step || command.action == CommandAction::redraw;
}

namespace {

// These words are part of the JSON that its reader goes by, and some differ from the enumerators:
// savePage is save-page, helpBox is help. Renaming an enumerator must leave them alone.
const char* actionName(CommandAction action)
{
    switch (action) {
    case A::step:
        return "step";
    case A::toggle:
        return "toggle";
    case A::redraw:
        return "redraw";
    case A::copy:
        return "copy";
    case A::savePage:
        return "save-page";
    case A::saveTrace:
        return "save-trace";
    case A::helpBox:
        return "help";
    case A::aboutBox:
        return "about";
    case A::exit:
        // Leaves the switch for the return below it, which gives the function a value on every
        // path.
        break;
    }
    return "exit";
}

// A JSON string: quotes, backslashes and control characters escaped; the
// rest, UTF-8 included, as it is.
std::string quoted(const char* text)
{
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        // Compared as a signed char, the bytes of the ellipsis in "Save page as" would be
        // negative, hence below 0x20, and be escaped one by one. As unsigned they are copied
        // whole.
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += *c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += *c;
        }
    }
    return out + '"';
}

std::string commandJson(const CommandSpec& command)
{
    // "check" is true for toggles alone, the commands with an on or off state to mark. The strings
    // go through quoted(); the id and the two flags are written bare, as a JSON number and
    // booleans.
    return "{\"id\": " + std::to_string(command.id) + ", \"label\": " + quoted(command.label) +
           ", \"key\": " + quoted(command.key) + ", \"help\": " + quoted(command.help) +
           ", \"action\": " + quoted(actionName(command.action)) +
           ", \"check\": " + (command.action == A::toggle ? "true" : "false") +
           ", \"touch\": " + (command.touchControl ? "true" : "false") + "}";
}

}  // namespace

std::string commandTableJson()
{
    std::string json = "{\"menus\": [";
    bool firstMenu = true;
    for (const MenuSpec& menu : menuBar()) {
        json += (firstMenu ? "" : ", ") + std::string("{\"title\": ") + quoted(menu.title) +
                ", \"items\": [";
        bool firstItem = true;
        for (const CommandSpec* item : menu.items) {
            // The comma goes before every item but the first, so none trails at the end. The File
            // menu starts with two separators and its items thus read null, null, {"id": 5999, and
            // so on.
            json += (firstItem ? "" : ", ") + (item != nullptr ? commandJson(*item) : "null");
            firstItem = false;
        }
        json += "]}";
        firstMenu = false;
    }
    return json + "]}";
}
