// The page's shell: the window's frame, menus, keys and boxes around the
// page, which the compiled program (orvane.js) draws. The page itself, its
// parameters, its noise and its address live in the program; the shell
// replays its drawing onto the canvas and passes the commands on.
"use strict";

(function () {
    // The window's command ids (src/app/command_ids.h).
    const ID = {
        refresh: 5999, noiseDown: 6001, noiseUp: 6002, bandwidthDown: 6003,
        bandwidthUp: 6004, amplitudeDown: 6005, amplitudeUp: 6006, redraw: 6007,
        dynamic: 6008, autoScale: 6009,
    };

    // The window's menus, labels and keys (src/app/my_frame.cpp), with the
    // page's own items (Save) and Exit shown disabled: a page cannot close
    // its window.
    const SEPARATOR = null;
    const MENUS = [
        {
            title: "File",
            items: [
                SEPARATOR, SEPARATOR,
                { label: "Redraw s11", key: "", run: () => command(ID.refresh) },
                { label: "Copy", key: "Ctrl-C", run: () => copyPage() },
                { label: "Save as SVG", key: "", run: () => savePage("svg") },
                { label: "Save as PNG", key: "", run: () => savePage("png") },
                { label: "Save trace as CSV", key: "", run: () => savePage("csv") },
                SEPARATOR,
                { label: "Exit", key: "Ctrl-X", disabled: true },
            ],
        },
        {
            title: "Setup",
            items: [
                { label: "Auto Scale", key: "Alt-A", check: "autoScale", run: () => command(ID.autoScale) },
                { label: "Dynamic", key: "Alt-D", check: "dynamic", run: () => command(ID.dynamic) },
                { label: "Redraw", key: "Alt-R", run: () => command(ID.redraw) },
                SEPARATOR,
                { label: "Noise -", key: "Ctrl-DOWN", run: () => command(ID.noiseDown) },
                { label: "Noise +", key: "Ctrl-UP", run: () => command(ID.noiseUp) },
                { label: "IF BW -", key: "LEFT", run: () => command(ID.bandwidthDown) },
                { label: "IF BW +", key: "RIGHT", run: () => command(ID.bandwidthUp) },
                { label: "Amplitude -", key: "DOWN", run: () => command(ID.amplitudeDown) },
                { label: "Amplitude +", key: "UP", run: () => command(ID.amplitudeUp) },
                SEPARATOR,
            ],
        },
        {
            title: "Help",
            items: [
                SEPARATOR,
                { label: "Help", key: "F1", run: () => showHelp() },
                SEPARATOR,
                { label: "About", key: "F10", run: () => showAbout() },
            ],
        },
    ];

    // The page's keys, as the window takes them: [key, ctrl, alt].
    function keyOf(event) {
        if (event.shiftKey || event.metaKey)
            return null;
        // A letter by its key, whatever the layout and Caps Lock make of it.
        const letter = /^Key([A-Z])$/.exec(event.code);
        const name = letter && (event.altKey || event.ctrlKey) ? letter[1] : event.key;
        return (event.ctrlKey ? "Ctrl-" : "") + (event.altKey ? "Alt-" : "") + name;
    }
    const KEYS = {
        "ArrowUp": ID.amplitudeUp, "ArrowDown": ID.amplitudeDown,
        "Ctrl-ArrowUp": ID.noiseUp, "Ctrl-ArrowDown": ID.noiseDown,
        "ArrowRight": ID.bandwidthUp, "ArrowLeft": ID.bandwidthDown,
        "Alt-A": ID.autoScale, "Alt-D": ID.dynamic, "Alt-R": ID.redraw,
        "Ctrl-C": "copy", "F1": "help", "F10": "about",
    };

    // What the help box adds for a page.
    const BROWSER_NOTE =
        "In a browser: where the browser keeps a key for itself (Alt-D goes to\n" +
        "the address bar in Chrome and Firefox, F1 may open the browser's help),\n" +
        "the Setup and Help menus give the same commands. Exit (Ctrl-X) is shown\n" +
        "disabled: a page cannot close its window.";

    // The drawing's calls (src/web/canvas_commands.h).
    const LINE = 1, TEXT = 2, RECTANGLE = 3, POINTS = 4, POLYLINE = 5;
    const COLOURS = ["#000000", "#ff0000", "#0000ff", "#c0c0c0"];
    // The toolkit's cairo dashes for a one-unit pen.
    const DASHES = [[], [1, 3], [9, 6], [9, 6, 3, 3]];
    // The page's 9- and 12-point fonts at the screen's 96 dots per inch.
    const FONTS = ['12px "Orvane Mono"', 'bold 16px "Orvane Mono"'];

    const canvas = document.getElementById("page");
    const context = canvas.getContext("2d", { alpha: false });
    const messageLine = document.getElementById("message");
    const readable = document.getElementById("readable");
    const announcement = document.getElementById("announcement");
    const box = document.getElementById("box");
    const utf8 = new TextDecoder();

    let program = null;
    let ratio = 1;
    const fontMetrics = [];  // per font: advance, height, ascent
    const menuItems = [];    // every item element with its entry
    const stats = { paints: 0, lastPaintMs: 0, firstPaintAt: 0, copies: 0 };

    // --- Drawing ---------------------------------------------------------

    // DejaVu Sans Mono's metrics in font units (of 2048 to the em): its
    // ascent, descent and advance. The window's text layout takes them in
    // whole pixels, ascent and descent rounded up, the advance to the
    // nearest; a canvas rounds its own measures otherwise.
    const FONT_UNITS = { em: 2048, ascent: 1901, descent: 483, advance: 1233 };
    const FONT_PIXELS = [12, 16];

    function measureFonts() {
        FONT_PIXELS.forEach((pixels, title) => {
            const scale = pixels / FONT_UNITS.em;
            const ascent = Math.ceil(FONT_UNITS.ascent * scale);
            const advance = Math.round(FONT_UNITS.advance * scale);
            fontMetrics[title] = {
                advance,
                height: ascent + Math.ceil(FONT_UNITS.descent * scale),
                ascent,
                spacing: `${advance - FONT_UNITS.advance * scale}px`,
            };
        });
        program._orvane_font_metrics(fontMetrics[0].advance, fontMetrics[0].height,
                                     fontMetrics[0].ascent, fontMetrics[1].advance,
                                     fontMetrics[1].height, fontMetrics[1].ascent);
    }

    function fitBackingStore() {
        ratio = window.devicePixelRatio || 1;
        const width = Math.round(canvas.clientWidth * ratio);
        const height = Math.round(canvas.clientHeight * ratio);
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
        }
    }

    function setPen(style) {
        context.strokeStyle = COLOURS[style & 3];
        context.setLineDash(DASHES[(style >> 2) & 3]);
    }

    // Replays the program's last drawing; a one-unit line lies on the
    // middle of its pixels, as the toolkit's cairo drawing lays it.
    function replay() {
        fitBackingStore();
        const count = program._orvane_command_count();
        const start = program._orvane_commands() >> 2;
        const c = program.HEAP32.subarray(start, start + count);
        const textStart = program._orvane_text_bytes();
        const bytes = program.HEAPU8;

        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.fillStyle = "#ffffff";
        context.fillRect(0, 0, canvas.clientWidth, canvas.clientHeight);
        context.lineWidth = 1;
        context.lineCap = "round";
        context.lineJoin = "round";
        context.textBaseline = "alphabetic";

        let i = 0;
        while (i < count) {
            const style = c[i + 1];
            switch (c[i]) {
            case LINE:
                // A run of lines in one style goes in one stroke.
                setPen(style);
                context.beginPath();
                do {
                    context.moveTo(c[i + 2] + 0.5, c[i + 3] + 0.5);
                    context.lineTo(c[i + 4] + 0.5, c[i + 5] + 0.5);
                    i += 6;
                } while (i < count && c[i] === LINE && c[i + 1] === style);
                context.stroke();
                break;
            case TEXT: {
                const text = utf8.decode(bytes.subarray(textStart + c[i + 4],
                                                        textStart + c[i + 4] + c[i + 5]));
                drawText(text, c[i + 2], c[i + 3], style);
                i += 6;
                break;
            }
            case RECTANGLE: {
                const [x, y, w, h] = [c[i + 2], c[i + 3], c[i + 4], c[i + 5]];
                // The outline is the rectangle's outermost pixels.
                if (w > 0 && h > 0) {
                    context.beginPath();
                    context.rect(x + 0.5, y + 0.5, w - 1, h - 1);
                    if (style & 16) {
                        context.fillStyle = "#ffffff";
                        context.fill();
                    }
                    setPen(style);
                    context.stroke();
                }
                i += 6;
                break;
            }
            case POINTS: {
                // A point is the toolkit's line to the next pixel down and right.
                const n = c[i + 2];
                setPen(style);
                for (let k = 0; k < n; ++k) {
                    const x = c[i + 3 + 2 * k], y = c[i + 4 + 2 * k];
                    context.beginPath();
                    context.moveTo(x + 0.5, y + 0.5);
                    context.lineTo(x + 1.5, y + 1.5);
                    context.stroke();
                }
                i += 3 + 2 * n;
                break;
            }
            case POLYLINE: {
                const n = c[i + 2];
                setPen(style);
                context.beginPath();
                for (let k = 0; k < n; ++k) {
                    const x = c[i + 3 + 2 * k] + 0.5, y = c[i + 4 + 2 * k] + 0.5;
                    if (k === 0)
                        context.moveTo(x, y);
                    else
                        context.lineTo(x, y);
                }
                context.stroke();
                i += 3 + 2 * n;
                break;
            }
            default:
                throw new Error("unknown drawing call " + c[i]);
            }
        }
    }

    // Glyphs one whole advance apart, as the window lays a fixed-pitch line
    // out on whole pixels: the canvas spaces its own advance by the rest.
    function drawText(text, x, y, style) {
        const title = (style >> 5) & 1;
        const metrics = fontMetrics[title];
        context.font = FONTS[title];
        context.letterSpacing = metrics.spacing;
        context.fillStyle = COLOURS[(style >> 6) & 3];
        context.fillText(text, x, y + metrics.ascent);
    }

    function showReadable() {
        const lines = program.UTF8ToString(program._orvane_readable_lines()).split("\n");
        lines.pop();
        readable.replaceChildren(...lines.map((line) => {
            const p = document.createElement("p");
            p.textContent = line;
            return p;
        }));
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
        canvas.dataset.paints = String(stats.paints);
    }

    // --- Commands --------------------------------------------------------

    function showAddress() {
        const query = program.UTF8ToString(program._orvane_address());
        try {
            history.replaceState(null, "", query ? "?" + query : location.pathname);
        } catch (error) {
            // A browser that refuses a file:// page its own address keeps
            // the old one; the page works on.
        }
    }

    function command(id) {
        const repaint = program._orvane_command(id) !== 0;
        updateChecks();
        showAddress();
        if (repaint) {
            paint();
            if (id !== ID.refresh && id !== ID.redraw)
                announcement.textContent = program.UTF8ToString(program._orvane_parameters_text());
        }
    }

    function showBox(caption, text, note) {
        document.getElementById("box-caption").textContent = caption;
        document.getElementById("box-text").textContent = note ? text + "\n" + note : text;
        closeMenus(false);
        box.showModal();
        document.getElementById("box-ok").focus();
    }

    function showHelp() {
        showBox("Orvane Help ", program.UTF8ToString(program._orvane_help_text()), BROWSER_NOTE);
    }

    function showAbout() {
        showBox("About Orvane ", program.UTF8ToString(program._orvane_about_text()), "");
    }

    // The drawing as large as the window's pictures of it, at the screen's
    // pixel ratio.
    function pngBlob() {
        const width = Math.round(program._orvane_extent_width() * ratio);
        const height = Math.round(program._orvane_extent_height() * ratio);
        const picture = new OffscreenCanvas(width, height);
        picture.getContext("2d").drawImage(canvas, 0, 0, width, height, 0, 0, width, height);
        return picture.convertToBlob({ type: "image/png" });
    }

    // The canvas as PNG, at the screen's pixel ratio, and the drawing as
    // SVG where the browser takes that on its clipboard.
    async function copyPage() {
        const formats = { "image/png": await pngBlob() };
        if (typeof ClipboardItem.supports === "function" && ClipboardItem.supports("image/svg+xml"))
            formats["image/svg+xml"] = svgBlob();
        try {
            await navigator.clipboard.write([new ClipboardItem(formats)]);
            stats.copies += 1;
        } catch (error) {
            messageLine.textContent = "The page could not be copied: " + error.message;
        }
    }

    function svgBlob() {
        return new Blob([program.UTF8ToString(program._orvane_svg())], { type: "image/svg+xml" });
    }

    // The shown drawing: the canvas as PNG, or drawn again from the same
    // noise by the program as SVG, or what it plots as CSV.
    async function savePage(format) {
        let blob;
        if (format === "png")
            blob = await pngBlob();
        else if (format === "svg")
            blob = svgBlob();
        else
            blob = new Blob([program.UTF8ToString(program._orvane_trace_csv())], { type: "text/csv" });
        const link = document.getElementById("download");
        link.href = URL.createObjectURL(blob);
        link.download = format === "csv" ? "orvane-trace.csv" : "orvane." + format;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }

    // --- The menu bar ----------------------------------------------------

    function buildMenus() {
        const bar = document.getElementById("menu-bar");
        MENUS.forEach((menu, index) => {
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
            for (const entry of menu.items) {
                if (entry === SEPARATOR) {
                    const separator = document.createElement("div");
                    separator.className = "menu-separator";
                    separator.setAttribute("role", "separator");
                    list.append(separator);
                    continue;
                }
                const item = document.createElement("div");
                item.className = "menu-item";
                item.setAttribute("role", entry.check ? "menuitemcheckbox" : "menuitem");
                item.tabIndex = -1;
                const label = document.createElement("span");
                label.className = "label";
                label.textContent = entry.label;
                const key = document.createElement("span");
                key.className = "key";
                key.textContent = entry.key;
                item.append(label, key);
                if (entry.key)
                    item.setAttribute("aria-keyshortcuts", entry.key.replace("DOWN", "ArrowDown")
                        .replace("UP", "ArrowUp").replace("LEFT", "ArrowLeft")
                        .replace("RIGHT", "ArrowRight").replace("Ctrl-", "Control+")
                        .replace("Alt-", "Alt+"));
                if (entry.disabled)
                    item.setAttribute("aria-disabled", "true");
                item.addEventListener("click", () => activate(item));
                item.addEventListener("mousemove", () => item.focus());
                list.append(item);
                menuItems.push({ element: item, entry });
            }
            button.addEventListener("click", () => {
                if (button.getAttribute("aria-expanded") === "true")
                    closeMenus(true);
                else
                    openMenu(index, false);
            });
            holder.append(button, list);
            bar.append(holder);
        });
        bar.addEventListener("keydown", menuKey);
        document.addEventListener("mousedown", (event) => {
            if (!bar.contains(event.target))
                closeMenus(false);
        });
    }

    function titles() {
        return [...document.querySelectorAll("#menu-bar > .menu-title > button")];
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
        if (focusTitle && index >= 0)
            titles()[index].focus();
    }

    function activate(element) {
        const found = menuItems.find((m) => m.element === element);
        if (!found || found.entry.disabled)
            return;
        closeMenus(false);
        canvas.focus();
        found.entry.run();
    }

    function updateChecks() {
        const on = {
            autoScale: program._orvane_auto_scale() !== 0,
            dynamic: program._orvane_dynamic() !== 0,
        };
        for (const { element, entry } of menuItems) {
            if (entry.check)
                element.setAttribute("aria-checked", String(on[entry.check]));
        }
    }

    // A desktop menu bar's keys: LEFT and RIGHT between the menus, UP and
    // DOWN within one, Enter or Space to choose, Escape to close.
    function menuKey(event) {
        const count = MENUS.length;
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
                canvas.focus();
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

    // --- Keys ------------------------------------------------------------

    function pageKey(event) {
        if (box.open || event.defaultPrevented)
            return;
        const what = KEYS[keyOf(event)];
        if (what === undefined)
            return;
        event.preventDefault();
        if (what === "copy")
            copyPage();
        else if (what === "help")
            showHelp();
        else if (what === "about")
            showAbout();
        else
            command(what);
    }

    // --- Start -----------------------------------------------------------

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
        const fonts = Promise.all(FONTS.map((font) => document.fonts.load(font)));
        program = await createOrvane();
        await fonts;
        buildMenus();
        measureFonts();
        passAddress();
        messageLine.textContent = program.UTF8ToString(program._orvane_start());
        updateChecks();
        paint();
        document.addEventListener("keydown", pageKey);
        box.addEventListener("close", () => canvas.focus());
        document.getElementById("box-ok").addEventListener("click", () => box.close());
        // Another screen, another ratio: the same drawing, sharp again.
        const watchRatio = () => {
            matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
                .addEventListener("change", () => { replay(); watchRatio(); }, { once: true });
        };
        watchRatio();
        canvas.focus();
        document.body.dataset.ready = "true";
    }

    // For the tests and the benchmark.
    window.orvanePage = { stats, paint, replay, get program() { return program; } };
    start();
})();
