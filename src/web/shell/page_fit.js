// The window-like frame keeps its fixed layout, zoomed to the width it has:
// a phone's, a tablet's, a narrow window's, a course page's frame. A desktop
// never shows it larger than it is; where a finger points first (a tablet
// held sideways) it fills the width. The canvas's backing store holds the
// device pixels it is shown on, a pinch-zoom's too, and the drawing is laid
// out again at that scale whenever they change: a resize, a turn, the
// browser's zoom, a pinch.

const STAGE_WIDTH = 996;  // the frame and its margin, in CSS pixels
const PAGE_WIDTH = 980, PAGE_HEIGHT = 683;  // the canvas, in units of the page
// The most pixels a backing store takes (a 4,096-pixel square, what phones
// allow a canvas): beyond it a deep pinch shows the drawing enlarged.
const MOST_BACKING_PIXELS = 4096 * 4096;

const stageHolder = document.getElementById("stage-holder");
const stage = document.getElementById("stage");
let shownPixels = null;  // [width, height] of the device pixels the canvas is shown on
let devicePixelsTold = false;  // whether the browser tells them itself

function fitFrame() {
    const zoom = stageHolder.clientWidth / STAGE_WIDTH;
    const grow = matchMedia("(pointer: coarse)").matches;
    const fitted = grow ? zoom : Math.min(1, zoom);
    stage.style.zoom = String(fitted);
    stage.style.setProperty("--frame-zoom", String(fitted));
}

// The device pixels the canvas's box covers: its size on the screen by the
// pixel ratio, or, where the browser tells them and agrees with that, as it
// tells them (the layout's own rounding; under a zoomed ancestor, some
// browsers tell CSS pixels instead).
function pixelsOf(entry) {
    const estimate = estimatedPixels();
    const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    devicePixelsTold = Boolean(box) && Math.abs(box.inlineSize - estimate[0]) <= 1 &&
                       Math.abs(box.blockSize - estimate[1]) <= 1;
    return devicePixelsTold ? [box.inlineSize, box.blockSize] : estimate;
}

function estimatedPixels() {
    const rect = canvas.getBoundingClientRect();
    return [Math.round(rect.width * devicePixelRatio), Math.round(rect.height * devicePixelRatio)];
}

// Sizes the backing store; whether it changed (and so lost its drawing).
function fitBackingStore() {
    const [width, height] = shownPixels || estimatedPixels();
    const pinch = window.visualViewport ? Math.max(1, visualViewport.scale) : 1;
    const scale = Math.min(pinch, Math.sqrt(MOST_BACKING_PIXELS / Math.max(1, width * height)));
    const backingWidth = Math.max(1, Math.round(width * scale));
    const backingHeight = Math.max(1, Math.round(height * scale));
    if (canvas.width === backingWidth && canvas.height === backingHeight)
        return false;
    canvas.width = backingWidth;
    canvas.height = backingHeight;
    return true;
}

function replay() {
    fitBackingStore();
    replayOnto(context, canvas.width / PAGE_WIDTH, canvas.height / PAGE_HEIGHT);
}

// The drawing again where the backing store had to change.
function replayIfResized() {
    if (stats.paints > 0 && fitBackingStore())
        replayOnto(context, canvas.width / PAGE_WIDTH, canvas.height / PAGE_HEIGHT);
}

function watchScreen() {
    // Called before the frame is drawn: a zoom's new size is drawn at once.
    const observer = new ResizeObserver((entries) => {
        for (const entry of entries) {
            if (entry.target === stageHolder)
                fitFrame();
            else
                shownPixels = pixelsOf(entry);
        }
        replayIfResized();
    });
    observer.observe(stageHolder);
    try {
        observer.observe(canvas, { box: "device-pixel-content-box" });
    } catch (error) {
        observer.observe(canvas);  // a browser that tells no device pixels
    }
    if (window.visualViewport)
        visualViewport.addEventListener("resize", replayIfResized);
    // Another screen, another ratio, where the canvas keeps its CSS size.
    const watchRatio = () => {
        matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
            if (!devicePixelsTold)
                shownPixels = null;
            replayIfResized();
            watchRatio();
        }, { once: true });
    };
    watchRatio();
}
