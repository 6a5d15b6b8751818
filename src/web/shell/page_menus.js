// The menu bar, built from the program's command table: its menus, labels,
// keys and check marks, and each item's help on the status line while it
// is highlighted, as the window shows them. A desktop menu bar's keys move
// through it (the WAI-ARIA menubar pattern).

const menuBar = document.getElementById("menu-bar");
const menuItems = [];  // { element, command } of every item

// A key of the table ("Ctrl-DOWN", "Alt-A", "F1") as the browser names it
// for aria-keyshortcuts ("Control+ArrowDown").
function keyShortcut(key) {
    const { ctrl, alt, name } = splitKey(key);
    return (ctrl ? "Control+" : "") + (alt ? "Alt+" : "") + name;
}

function buildMenus(table) {
    table.menus.forEach((menu, index) => {
        const holder = document.createElement("div");
        holder.className = "menu-title";
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = menu.title;
        button.setAttribute("role", "menuitem");
        button.setAttribute("aria-haspopup", "menu");
        button.setAttribute("aria-expanded", "false");
        button.tabIndex = index === 0 ? 0 : -1;
        const list = document.createElement("div");
        list.className = "menu";
        list.setAttribute("role", "menu");
        list.setAttribute("aria-label", menu.title);
        list.hidden = true;
        for (const command of menu.items) {
            if (command === null) {
                const separator = document.createElement("div");
                separator.className = "menu-separator";
                separator.setAttribute("role", "separator");
                list.append(separator);
                continue;
            }
            list.append(menuItem(command));
        }
        button.addEventListener("click", () => {
            if (button.getAttribute("aria-expanded") === "true")
                closeMenus(true);
            else
                openMenu(index, false);
        });
        holder.append(button, list);
        menuBar.append(holder);
    });
    menuBar.addEventListener("keydown", menuKey);
    document.addEventListener("pointerdown", (event) => {
        if (!menuBar.contains(event.target))
            closeMenus(false);
    });
}

function menuItem(command) {
    const item = document.createElement("div");
    item.className = "menu-item";
    item.setAttribute("role", command.check ? "menuitemcheckbox" : "menuitem");
    item.tabIndex = -1;
    const label = document.createElement("span");
    label.className = "label";
    label.textContent = command.label;
    const key = document.createElement("span");
    key.className = "key";
    key.textContent = command.key;
    item.append(label, key);
    if (command.key)
        item.setAttribute("aria-keyshortcuts", keyShortcut(command.key));
    if (!commandRuns(command))
        item.setAttribute("aria-disabled", "true");
    item.addEventListener("click", () => activate(item));
    item.addEventListener("mousemove", () => item.focus());
    item.addEventListener("focus", () => { statusText.textContent = command.help; });
    menuItems.push({ element: item, command });
    return item;
}

function titles() {
    return [...menuBar.querySelectorAll(":scope > .menu-title > button")];
}

function openIndex() {
    return titles().findIndex((b) => b.getAttribute("aria-expanded") === "true");
}

function itemsOf(index) {
    return [...titles()[index].nextElementSibling.querySelectorAll(".menu-item")];
}

function openMenu(index, focusLast) {
    closeMenus(false);
    const button = titles()[index];
    button.setAttribute("aria-expanded", "true");
    button.nextElementSibling.hidden = false;
    titles().forEach((b, i) => { b.tabIndex = i === index ? 0 : -1; });
    const items = itemsOf(index);
    items[focusLast ? items.length - 1 : 0].focus();
}

function closeMenus(focusTitle) {
    const index = openIndex();
    for (const button of titles()) {
        button.setAttribute("aria-expanded", "false");
        button.nextElementSibling.hidden = true;
    }
    statusText.textContent = statusLine;
    if (focusTitle && index >= 0)
        titles()[index].focus();
}

function activate(element) {
    const found = menuItems.find((m) => m.element === element);
    if (!found || !commandRuns(found.command))
        return;
    closeMenus(false);
    canvas.focus({ preventScroll: true });
    runCommand(found.command);
}

function updateChecks() {
    for (const { element, command } of menuItems) {
        if (command.check)
            element.setAttribute("aria-checked", String(program._orvane_checked(command.id) !== 0));
    }
}

// LEFT and RIGHT between the menus, UP and DOWN within one, Enter or Space
// to choose, Escape to close.
function menuKey(event) {
    const count = titles().length;
    const open = openIndex();
    const current = titles().indexOf(document.activeElement);
    const handled = () => { event.preventDefault(); event.stopPropagation(); };
    if (open < 0) {
        if (current < 0)
            return;
        if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
            const next = (current + (event.key === "ArrowRight" ? 1 : count - 1)) % count;
            titles().forEach((b, i) => { b.tabIndex = i === next ? 0 : -1; });
            titles()[next].focus();
            handled();
        } else if (["ArrowDown", "Enter", " "].includes(event.key)) {
            openMenu(current, false);
            handled();
        } else if (event.key === "ArrowUp") {
            openMenu(current, true);
            handled();
        } else if (event.key === "Escape") {
            canvas.focus({ preventScroll: true });
            handled();
        }
        return;
    }
    const items = itemsOf(open);
    const at = items.indexOf(document.activeElement);
    switch (event.key) {
    case "ArrowDown":
        items[(at + 1) % items.length].focus();
        break;
    case "ArrowUp":
        items[(at + items.length - 1) % items.length].focus();
        break;
    case "Home":
        items[0].focus();
        break;
    case "End":
        items[items.length - 1].focus();
        break;
    case "ArrowRight":
    case "ArrowLeft":
        openMenu((open + (event.key === "ArrowRight" ? 1 : count - 1)) % count, false);
        break;
    case "Enter":
    case " ":
        if (at >= 0)
            activate(items[at]);
        break;
    case "Escape":
        closeMenus(true);
        break;
    case "Tab":
        closeMenus(false);
        return;
    default:
        return;
    }
    handled();
}
