#pragma once

// The commands' ids, fixed numbers that the window's menus and events and
// the page in a browser share; none is assigned at run time.
enum CommandId {
    ID_EXIT = 5006,  // the toolkit's stock exit id, wxID_EXIT
    ID_REFRESH_GRAPH = 5999,
    ID_COPY_CLIPBOARD = 6000,
    ID_NOISE_DOWN = 6001,
    ID_NOISE_UP = 6002,
    ID_BANDWIDTH_DOWN = 6003,
    ID_BANDWIDTH_UP = 6004,
    ID_AMPLITUDE_DOWN = 6005,
    ID_AMPLITUDE_UP = 6006,
    ID_REDRAW_NOW = 6007,
    ID_TOGGLE_DYNAMIC = 6008,
    ID_TOGGLE_AUTOSCALE = 6009,
    ID_SHOW_HELP = 6010,
    ID_SHOW_ABOUT = 6011,
    ID_SAVE_PAGE = 6012,
    ID_SAVE_TRACE = 6013,
};
