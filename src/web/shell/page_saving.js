// The shown drawing out of the page: to the clipboard (the PNG, and the SVG
// where the browser takes it) and as downloads (the SVG or the PNG, the
// trace as CSV).

// The drawing as a PNG as large as the window's pictures of it, at the
// screen's pixel ratio whatever the page is zoomed to: replayed onto a
// canvas of its own.
function pngBlob() {
    const ratio = devicePixelRatio || 1;
    const picture = document.createElement("canvas");
    picture.width = Math.round(program._orvane_extent_width() * ratio);
    picture.height = Math.round(program._orvane_extent_height() * ratio);
    replayOnto(picture.getContext("2d", { alpha: false }), ratio, ratio);
    return new Promise((resolve) => picture.toBlob(resolve, "image/png"));
}

// The drawing again from the same noise, by the program.
function svgBlob() {
    return new Blob([program.UTF8ToString(program._orvane_svg())], { type: "image/svg+xml" });
}

// The clipboard is asked at once, while the key or the tap that asked for
// the copy still counts (some browsers want that), and takes the pictures
// as they come.
async function copyPage() {
    const formats = { "image/png": pngBlob() };
    if (typeof ClipboardItem.supports === "function" && ClipboardItem.supports("image/svg+xml"))
        formats["image/svg+xml"] = svgBlob();
    try {
        await navigator.clipboard.write([new ClipboardItem(formats)]);
        stats.copies += 1;
    } catch (error) {
        messageLine.textContent = "The page could not be copied: " + error.message;
    }
}

function saveTrace() {
    download(new Blob([program.UTF8ToString(program._orvane_trace_csv())], { type: "text/csv" }),
             "orvane-trace.csv");
}

function download(blob, name) {
    const link = document.getElementById("download");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
