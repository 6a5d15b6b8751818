#!/usr/bin/env python3
"""The page in a browser: its paint times in Debian's headless Chromium.

Usage: web_page.py WEB_DIR [--paints N] [--opens N] [--keys N]

Opens WEB_DIR/index.html from its file and prints, as JSON, the median wall time in milliseconds
of a one-pass paint (?seed=1) and of an 85-pass paint (?seed=1&dynamic), each from the program's
drawing through the canvas's raster (a pixel read back forces it), after five paints to warm up;
the median time from the start of the page's loading to the end of its first paint, over N opens
in fresh browsers; and a key's whole cost in the start state: the CPU time of the page's tasks
(Performance.getMetrics, TaskDuration in thread time) per Alt-R, from the key's events through
the frame that shows its paint, less that of Alt-Q, a key that does nothing, the median of five
rounds of N keys each, with the paint alone (as above) measured between the rounds. Needs
chromium, chromium-driver and python3-selenium.
"""
import argparse, json, pathlib, statistics, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import page_browser  # noqa: E402

PAINT = """
const page = window.orvanePage, times = [];
const context = document.getElementById("page").getContext("2d");
for (let i = 0; i < arguments[0] + 5; ++i) {
    const start = performance.now();
    page.paint();
    context.getImageData(0, 0, 1, 1);
    times.push(performance.now() - start);
}
return times.slice(5);
"""

# Until the frame after the one that follows the key has begun: the key's
# paint is then rastered and handed to the compositor.
FRAMES = "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));"


def press_alt(driver, letter):
    """Alt down, the letter down and up, Alt up, as the window's yardstick is pressed."""
    code, virtual = "Key" + letter.upper(), ord(letter.upper())
    for kind, key, key_code, key_virtual, alt in (
            ("rawKeyDown", "Alt", "AltLeft", 18, 1), ("rawKeyDown", letter, code, virtual, 1),
            ("keyUp", letter, code, virtual, 1), ("keyUp", "Alt", "AltLeft", 18, 0)):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": key, "code": key_code, "windowsVirtualKeyCode": key_virtual,
            "modifiers": alt})


def task_ms(driver):
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration") * 1000


def key_costs(driver, keys, rounds=5):
    """A key's whole cost and the paint alone, in milliseconds, from the same rounds."""
    driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
    per_key = {"r": [], "q": []}
    paints = []
    for _ in range(rounds):
        for letter in per_key:
            press_alt(driver, letter)  # one to warm up
            driver.execute_async_script(FRAMES)
            start = task_ms(driver)
            for _ in range(keys):
                press_alt(driver, letter)
                driver.execute_async_script(FRAMES)
            per_key[letter].append((task_ms(driver) - start) / keys)
        paints.append(statistics.median(driver.execute_script(PAINT, keys)))
    driver.execute_cdp_cmd("Performance.disable", {})
    return (statistics.median(per_key["r"]) - statistics.median(per_key["q"]),
            statistics.median(paints))


def first_paint_ms():
    """From the start of loading to the end of the first paint, in a browser that has not seen
    the page before (nothing of it compiled or cached)."""
    driver = page_browser.start_browser()
    try:
        page_browser.open_page(driver, "?seed=1")
        return driver.execute_script("return window.orvanePage.stats.firstPaintAt")
    finally:
        driver.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("web_dir")
    parser.add_argument("--paints", type=int, default=20)
    parser.add_argument("--opens", type=int, default=5)
    parser.add_argument("--keys", type=int, default=20)
    args = parser.parse_args()
    page_browser.WEB_DIR = pathlib.Path(args.web_dir).resolve()
    driver = page_browser.start_browser()
    try:
        figures = {}
        for passes, query in ((1, "?seed=1"), (85, "?seed=1&dynamic")):
            page_browser.open_page(driver, query)
            figures[passes] = statistics.median(driver.execute_script(PAINT, args.paints))
        page_browser.open_page(driver, "?seed=1")
        figures["key"], figures["paint_beside_keys"] = key_costs(driver, args.keys)
        figures["open"] = statistics.median(first_paint_ms() for _ in range(args.opens))
        print(json.dumps(figures))
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
