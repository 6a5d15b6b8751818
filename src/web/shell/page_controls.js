// The touch controls, built from the command table's touch controls: each a
// button named by its menu label. A step's two controls stand side by side;
// a toggle shows whether it is on. Mouse, touch and pen alike, through
// pointer events: a step runs as the pointer goes down, and held, it
// repeats at the pace of a held key until the pointer goes up or leaves it.

// The X server's default key repeat, which the window's keys follow.
const REPEAT_DELAY_MS = 660;
const REPEAT_INTERVAL_MS = 40;

const controls = document.getElementById("controls");
const toggleControls = [];  // { element, command }
let hold = null;  // the step control held: { element, pointerId, timer }

function buildControls(table) {
    const touch = table.menus.flatMap((menu) => menu.items).filter((c) => c && c.touch);
    const steps = touch.filter((c) => c.action === "step");
    // The steps in pairs, as the menus list them (the decrease, then the increase).
    for (let i = 0; i < steps.length; i += 2) {
        const pair = document.createElement("div");
        pair.className = "control-pair";
        pair.setAttribute("role", "group");
        pair.append(...steps.slice(i, i + 2).map(stepControl));
        controls.append(pair);
    }
    for (const command of touch.filter((c) => c.action === "toggle"))
        controls.append(toggleControl(command));
    for (const command of touch.filter((c) => c.action !== "step" && c.action !== "toggle"))
        controls.append(control(command, () => runCommand(command)));
}

function control(command, onClick) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "control";
    button.textContent = command.label;
    button.title = command.help;
    button.addEventListener("click", onClick);
    // A long press is a held control, not a call for the browser's menu.
    button.addEventListener("contextmenu", (event) => event.preventDefault());
    return button;
}

function toggleControl(command) {
    const button = control(command, () => runCommand(command));
    toggleControls.push({ element: button, command });
    return button;
}

function updateToggleControls() {
    for (const { element, command } of toggleControls)
        element.setAttribute("aria-pressed", String(program._orvane_checked(command.id) !== 0));
}

// A click within this long of a pointer's press or release on a step
// control is that pointer's, whose press ran the step already; another
// (from the keyboard, a screen reader) runs it once.
const POINTER_CLICK_MS = 1000;

function stepControl(command) {
    let pointerAt = -Infinity;
    const button = control(command, () => {
        if (performance.now() - pointerAt >= POINTER_CLICK_MS)
            runCommand(command);
    });
    button.addEventListener("pointerdown", (event) => {
        if (!event.isPrimary || event.button !== 0)
            return;
        // No focus, no text selection, no mouse events after a touch.
        event.preventDefault();
        stopHold();
        pointerAt = performance.now();
        button.setPointerCapture(event.pointerId);
        button.classList.add("held");
        hold = { element: button, pointerId: event.pointerId, timer: 0 };
        const repeat = (delay) => {
            hold.timer = setTimeout(() => {
                runCommand(command, true);
                // The next one a whole interval after this one's paint.
                if (hold && hold.element === button)
                    repeat(REPEAT_INTERVAL_MS);
            }, delay);
        };
        runCommand(command);
        repeat(REPEAT_DELAY_MS);
    });
    const release = (event) => {
        if (hold && hold.element === button && event.pointerId === hold.pointerId) {
            pointerAt = performance.now();
            stopHold();
        }
    };
    button.addEventListener("pointerup", release);
    button.addEventListener("pointercancel", release);
    button.addEventListener("lostpointercapture", release);
    button.addEventListener("pointermove", (event) => {
        if (!hold || hold.element !== button || event.pointerId !== hold.pointerId)
            return;
        const rect = button.getBoundingClientRect();
        if (event.clientX < rect.left || event.clientX >= rect.right ||
            event.clientY < rect.top || event.clientY >= rect.bottom) {
            pointerAt = performance.now();
            stopHold();
            button.releasePointerCapture(event.pointerId);
        }
    });
    return button;
}

function stopHold() {
    if (!hold)
        return;
    clearTimeout(hold.timer);
    hold.element.classList.remove("held");
    hold = null;
    settleAfterRepeats();
}
