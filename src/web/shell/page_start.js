// The page's start, its commands, and what a paint updates. The page
// itself, its parameters, its noise, its address and its command table
// live in the compiled program; the shell's files (this one the last) build
// the frame, the menus, the keys and the touch controls from its table,
// replay its drawing onto the canvas and pass the commands on.

const canvas = document.getElementById("page");
const context = canvas.getContext("2d", { alpha: false });
const statusText = document.getElementById("status-text");
const messageLine = document.getElementById("message");
const readable = document.getElementById("readable");
const announcement = document.getElementById("announcement");

let program = null;
let commandTable = null;
let statusLine = "";
const stats = { paints: 0, lastPaintMs: 0, firstPaintAt: 0, copies: 0 };

function shellText(name) {
    return program.UTF8ToString(program.ccall("orvane_shell_text", "number", ["string"], [name]));
}

// --- Paints --------------------------------------------------------------

let readableLines = [];

// The page's texts beside the canvas; only the lines that changed are
// written again.
function showReadable() {
    const lines = program.UTF8ToString(program._orvane_readable_lines()).split("\n");
    lines.pop();
    const shown = readable.children;
    for (let i = 0; i < lines.length; ++i) {
        if (i >= shown.length)
            readable.append(document.createElement("p"));
        if (lines[i] !== readableLines[i])
            shown[i].textContent = lines[i];
    }
    while (shown.length > lines.length)
        shown[shown.length - 1].remove();
    readableLines = lines;
}

function paint() {
    const begin = performance.now();
    program._orvane_paint();
    replay();
    showReadable();
    stats.lastPaintMs = performance.now() - begin;
    stats.paints += 1;
    if (!stats.firstPaintAt)
        stats.firstPaintAt = performance.now();
}

// --- Commands ------------------------------------------------------------

// What each action of the table does in the page; Exit has nothing to do.
const ACTIONS = {
    step: (command, repeated) => programCommand(command, repeated),
    toggle: (command) => programCommand(command, false),
    redraw: (command) => programCommand(command, false),
    copy: () => copyPage(),
    "save-page": () => showSaveBox(),
    "save-trace": () => saveTrace(),
    help: () => showHelp(),
    about: () => showAbout(),
};

function commandRuns(command) {
    return command.action in ACTIONS;
}

// `repeated`: a held key's or control's repeat, whose address and
// announcement wait until the hold ends.
function runCommand(command, repeated = false) {
    if (commandRuns(command))
        ACTIONS[command.action](command, repeated);
}

// Whether the address, and after a step the announcement, are yet to show
// the values.
let addressStale = false;
let announcementStale = false;

function programCommand(command, repeated) {
    const repaint = program._orvane_command(command.id) !== 0;
    if (command.check) {
        updateChecks();
        updateToggleControls();
    }
    if (repaint)
        paint();
    if (command.action === "step" || command.action === "toggle") {
        addressStale = true;
        announcementStale = announcementStale || command.action === "step";
        if (!repeated)
            settleAfterRepeats();
    }
}

// The address and the announcement of the values: once per key or tap, and
// once when a hold ends (a browser refuses an address changed many times a
// second, and a screen reader would read every step of it).
function settleAfterRepeats() {
    if (hold)
        return;
    if (addressStale) {
        addressStale = false;
        const query = program.UTF8ToString(program._orvane_address());
        try {
            history.replaceState(null, "", query ? "?" + query : location.pathname);
        } catch (error) {
            // A browser that refuses a file:// page its own address keeps
            // the old one; the page works on.
        }
    }
    if (announcementStale) {
        announcementStale = false;
        announcement.textContent = program.UTF8ToString(program._orvane_parameters_text());
    }
}

// --- Start ---------------------------------------------------------------

function decoded(text) {
    try {
        return decodeURIComponent(text.replace(/\+/g, " "));
    } catch (error) {
        return text;  // a stray '%' stays as it is
    }
}

function passAddress() {
    for (const part of location.search.slice(1).split("&")) {
        if (part === "")
            continue;
        const equals = part.indexOf("=");
        const name = decoded(equals < 0 ? part : part.slice(0, equals));
        const value = equals < 0 ? "" : decoded(part.slice(equals + 1));
        program.ccall("orvane_address_part", null, ["string", "number", "string"],
                      [name, equals < 0 ? 0 : 1, value]);
    }
}

async function start() {
    fitFrame();
    const fonts = Promise.all(FONTS.map((font) => document.fonts.load(font)));
    program = await createOrvane();
    await fonts;
    commandTable = JSON.parse(program.UTF8ToString(program._orvane_command_table()));
    statusLine = shellText("status");
    statusText.textContent = statusLine;
    buildMenus(commandTable);
    buildControls(commandTable);
    buildKeys(commandTable);
    buildSaveBox();
    watchBoxes();
    giveFontMetrics();
    passAddress();
    messageLine.textContent = program.UTF8ToString(program._orvane_start());
    updateChecks();
    updateToggleControls();
    paint();
    watchScreen();
    // In a course page's frame the page waits for a click before it takes
    // the keys: it never takes the focus from the page around it.
    if (window.top === window)
        canvas.focus({ preventScroll: true });
    offerOffline();
    document.body.dataset.ready = "true";
}

// For the tests and the benchmark.
window.orvanePage = { stats, paint, replay, get program() { return program; } };
start();
