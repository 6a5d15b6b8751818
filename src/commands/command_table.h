#pragma once

#include "command_ids.h"
#include "model_parameters.h"

#include <string>
#include <vector>

// What a command does when it is given.
enum class CommandAction {
    step,       // a parameter steps, then the page is painted again
    toggle,     // a flag flips; it shows from the next paint on
    redraw,     // the page is painted again, with fresh noise
    copy,       // the page goes to the clipboard
    savePage,   // the shown page goes to a file
    saveTrace,  // the shown page's trace goes to a file
    helpBox,
    aboutBox,
    exit,
};

// One command, as every shell shows it: the window's menus, keys and
// status line, the help box's key list, the page's menus, keys and touch
// controls. Each text is written here once.
struct CommandSpec {
    CommandId id;
    const char* label;  // in the menu: "Amplitude +" (UTF-8)
    const char* key;    // as the menu shows it after the label: "UP", "Ctrl-C"; "": none
    const char* help;   // the status line's while the item is highlighted
    CommandAction action;
    // A step's parameter operation, a toggle's flip; null for the rest.
    void (ModelParameters::*change)() = nullptr;
    // What the help box says the key does ("increase Amplitude"); null: the
    // box leaves the key out.
    const char* helpBoxText = nullptr;
    // Whether a phone or tablet shows it as a control of its own.
    bool touchControl = false;
};

// A menu of the menu bar, top to bottom; null stands for a separator.
struct MenuSpec {
    const char* title;
    std::vector<const CommandSpec*> items;
};

// Every command, in the order of the menus.
const std::vector<CommandSpec>& commandTable();

// The menu bar, left to right: File, Setup, Help.
const std::vector<MenuSpec>& menuBar();

// The command of `id`; null where there is none.
const CommandSpec* findCommand(int id);

// Whether the command asks for a paint of the page after it is given.
bool repaints(const CommandSpec& command);

// The menu bar and its commands as JSON, for a shell that builds its
// menus, keys and controls at run time (the page in a browser):
// {"menus": [{"title": "File", "items": [null, {"id": 5999, "label": ...,
// "key": ..., "help": ..., "action": "redraw", "check": false,
// "touch": false}, ...]}, ...]}
std::string commandTableJson();
