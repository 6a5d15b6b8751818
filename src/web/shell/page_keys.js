// The page's keys, from the command table's keys as the window's menus show
// them ("UP", "Ctrl-DOWN", "Alt-A", "F1"), named as the browser names them.

// The table's names of the keys that the browser names otherwise.
const BROWSER_KEY_NAMES = { UP: "ArrowUp", DOWN: "ArrowDown", LEFT: "ArrowLeft", RIGHT: "ArrowRight" };

function splitKey(key) {
    let rest = key;
    const take = (prefix) => {
        const has = rest.startsWith(prefix);
        if (has)
            rest = rest.slice(prefix.length);
        return has;
    };
    const ctrl = take("Ctrl-");
    const alt = take("Alt-");
    return { ctrl, alt, name: BROWSER_KEY_NAMES[rest] || rest };
}

// "Ctrl-ArrowDown", "Alt-A", "F1": a key as keyOf names an event.
function browserKey(key) {
    const { ctrl, alt, name } = splitKey(key);
    return (ctrl ? "Ctrl-" : "") + (alt ? "Alt-" : "") + name;
}

// An event's key as the window takes it; null for one it never takes.
function keyOf(event) {
    if (event.shiftKey || event.metaKey)
        return null;
    // A letter by its key, whatever the layout and Caps Lock make of it.
    const letter = /^Key([A-Z])$/.exec(event.code);
    const name = letter && (event.altKey || event.ctrlKey) ? letter[1] : event.key;
    return (event.ctrlKey ? "Ctrl-" : "") + (event.altKey ? "Alt-" : "") + name;
}

const pageKeys = new Map();  // browserKey -> command

function buildKeys(table) {
    for (const menu of table.menus) {
        for (const command of menu.items) {
            if (command && command.key && commandRuns(command))
                pageKeys.set(browserKey(command.key), command);
        }
    }
    document.addEventListener("keydown", pageKey);
    document.addEventListener("keyup", () => settleAfterRepeats());
}

function pageKey(event) {
    if (box.open || saveBox.open || event.defaultPrevented)
        return;
    const command = pageKeys.get(keyOf(event));
    if (command === undefined)
        return;
    event.preventDefault();
    runCommand(command, event.repeat);
}
