// The help and about boxes, with the program's texts, and the page's own
// box for Save page as: the picture formats the page writes.

const box = document.getElementById("box");
const saveBox = document.getElementById("save-box");

// What the help box adds for a page, where the window's keys may not reach it.
function browserNote(table) {
    const exit = table.menus.flatMap((menu) => menu.items).find((c) => c && c.action === "exit");
    return "In a browser: where the browser keeps a key\n" +
        "for itself (Alt-D goes to the address bar,\n" +
        "Ctrl-T opens a tab, F1 may open its help),\n" +
        "the menus give the same commands, and on a\n" +
        "touch screen the buttons by the page.\n" +
        `${exit.label} (${exit.key}) is shown disabled: a page\n` +
        "cannot close its window.";
}

function showBox(caption, text) {
    document.getElementById("box-caption").textContent = caption;
    document.getElementById("box-text").textContent = text;
    closeMenus(false);
    box.showModal();
    document.getElementById("box-ok").focus();
}

function showHelp() {
    showBox(shellText("help-caption"),
            program.UTF8ToString(program._orvane_help_text()) + "\n" + browserNote(commandTable));
}

function showAbout() {
    showBox(shellText("about-caption"), program.UTF8ToString(program._orvane_about_text()));
}

// The formats the page writes a picture in: the program's SVG, the canvas's PNG.
const PICTURE_FORMATS = [
    { name: "SVG", file: "orvane.svg", blob: () => svgBlob() },
    { name: "PNG", file: "orvane.png", blob: () => pngBlob() },
];

function buildSaveBox() {
    document.getElementById("save-caption").textContent = shellText("save-page-caption");
    const buttons = document.getElementById("save-formats");
    for (const format of PICTURE_FORMATS) {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = format.name;
        button.addEventListener("click", async () => {
            saveBox.close();
            download(await format.blob(), format.file);
        });
        buttons.append(button);
    }
    const cancel = document.createElement("button");
    cancel.type = "button";
    cancel.textContent = "Cancel";
    cancel.addEventListener("click", () => saveBox.close());
    buttons.append(cancel);
}

function showSaveBox() {
    closeMenus(false);
    saveBox.showModal();
    document.querySelector("#save-formats > button").focus();
}

function watchBoxes() {
    for (const dialog of [box, saveBox])
        dialog.addEventListener("close", () => canvas.focus({ preventScroll: true }));
    document.getElementById("box-ok").addEventListener("click", () => box.close());
}
