// The program's drawing replayed onto a canvas (the calls of
// src/web/canvas_commands.h), in the canvas's own device pixels: each unit
// of the page starts on a whole device pixel and a one-unit line is a whole
// number of device pixels wide, one at least, so that no line turns grey
// at any scale, and texts are laid at the scale they are shown at.

const LINE = 1, TEXT = 2, RECTANGLE = 3, POINTS = 4, POLYLINE = 5;
const COLOURS = ["#000000", "#ff0000", "#0000ff", "#c0c0c0"];
// The toolkit's cairo dashes for a one-unit pen.
const DASHES = [[], [1, 3], [9, 6], [9, 6, 3, 3]];
// The page's 9- and 12-point fonts at the screen's 96 dots per inch.
const FONT_PIXELS = [12, 16];
const FONT_FAMILY = '"Orvane Mono"';
const FONTS = [`${FONT_PIXELS[0]}px ${FONT_FAMILY}`, `bold ${FONT_PIXELS[1]}px ${FONT_FAMILY}`];
// DejaVu Sans Mono's metrics in font units (of 2048 to the em): its ascent,
// descent and advance. The window's text layout takes them in whole pixels,
// ascent and descent rounded up, the advance to the nearest; a canvas rounds
// its own measures otherwise.
const FONT_UNITS = { em: 2048, ascent: 1901, descent: 483, advance: 1233 };

// Per font: the advance, the height and the ascent in whole units, and how
// far the canvas's own advance is from the whole one.
const fontMetrics = FONT_PIXELS.map((pixels) => {
    const scale = pixels / FONT_UNITS.em;
    const ascent = Math.ceil(FONT_UNITS.ascent * scale);
    const advance = Math.round(FONT_UNITS.advance * scale);
    return {
        advance,
        height: ascent + Math.ceil(FONT_UNITS.descent * scale),
        ascent,
        spacing: advance - FONT_UNITS.advance * scale,
    };
});

const utf8 = new TextDecoder();

// Replays the program's last drawing onto `context`, whose canvas shows
// `scaleX` by `scaleY` device pixels to a unit of the page.
function replayOnto(context, scaleX, scaleY) {
    const count = program._orvane_command_count();
    const start = program._orvane_commands() >> 2;
    const c = program.HEAP32.subarray(start, start + count);
    const textStart = program._orvane_text_bytes();
    const bytes = program.HEAPU8;
    const X = (x) => Math.round(x * scaleX);
    const Y = (y) => Math.round(y * scaleY);
    const scale = Math.min(scaleX, scaleY);
    // A one-unit pen in device pixels, and where on its pixels it lies.
    const pen = Math.max(1, Math.round(scale));
    const mid = pen / 2;
    const dashes = DASHES.map((dash) => dash.map((length) => Math.max(1, Math.round(length * scale))));
    const fonts = FONT_PIXELS.map((pixels, title) => (title ? "bold " : "") +
                                  `${pixels * scale}px ${FONT_FAMILY}`);
    const drawn = { pen: -1, font: -1, fill: "" };

    const setPen = (style) => {
        const code = style & 15;
        if (drawn.pen === code)
            return;
        drawn.pen = code;
        context.strokeStyle = COLOURS[code & 3];
        context.setLineDash(dashes[code >> 2]);
    };
    const setFill = (colour) => {
        if (drawn.fill !== colour)
            context.fillStyle = drawn.fill = colour;
    };

    context.setTransform(1, 0, 0, 1, 0, 0);
    setFill("#ffffff");
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    context.lineWidth = pen;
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
                context.moveTo(X(c[i + 2]) + mid, Y(c[i + 3]) + mid);
                context.lineTo(X(c[i + 4]) + mid, Y(c[i + 5]) + mid);
                i += 6;
            } while (i < count && c[i] === LINE && c[i + 1] === style);
            context.stroke();
            break;
        case TEXT: {
            // Glyphs one whole advance apart, as the window lays a
            // fixed-pitch line out on whole pixels: the canvas spaces its
            // own advance by the rest.
            const title = (style >> 5) & 1;
            if (drawn.font !== title) {
                drawn.font = title;
                context.font = fonts[title];
                context.letterSpacing = `${fontMetrics[title].spacing * scale}px`;
            }
            setFill(COLOURS[(style >> 6) & 3]);
            const text = utf8.decode(bytes.subarray(textStart + c[i + 4],
                                                    textStart + c[i + 4] + c[i + 5]));
            context.fillText(text, X(c[i + 2]), Y(c[i + 3]) + Math.round(fontMetrics[title].ascent * scaleY));
            i += 6;
            break;
        }
        case RECTANGLE: {
            const [x, y, w, h] = [c[i + 2], c[i + 3], c[i + 4], c[i + 5]];
            // The outline is the rectangle's outermost pixels.
            if (w > 0 && h > 0) {
                context.beginPath();
                context.rect(X(x) + mid, Y(y) + mid, X(x + w) - X(x) - pen, Y(y + h) - Y(y) - pen);
                if (style & 16) {
                    setFill("#ffffff");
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
                context.moveTo(X(x) + mid, Y(y) + mid);
                context.lineTo(X(x + 1) + mid, Y(y + 1) + mid);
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
                const x = X(c[i + 3 + 2 * k]) + mid, y = Y(c[i + 4 + 2 * k]) + mid;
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

// Tells the program how the canvas measures the page's texts.
function giveFontMetrics() {
    const [text, title] = fontMetrics;
    program._orvane_font_metrics(text.advance, text.height, text.ascent,
                                 title.advance, title.height, title.ascent);
}
