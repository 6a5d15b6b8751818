#!/usr/bin/env python3
"""The page in a browser: its paint times in Debian's headless Chromium.

Usage: web_page.py WEB_DIR [--paints N] [--opens N]

Opens WEB_DIR/index.html from its file and prints, as JSON, the median wall time in milliseconds
of a one-pass paint (?seed=1) and of an 85-pass paint (?seed=1&dynamic), each from the program's
drawing through the canvas's raster (a pixel read back forces it), after five paints to warm up;
and the median time from the start of the page's loading to the end of its first paint, over N
fresh opens. Needs chromium, chromium-driver and python3-selenium.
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("web_dir")
    parser.add_argument("--paints", type=int, default=20)
    parser.add_argument("--opens", type=int, default=5)
    args = parser.parse_args()
    page_browser.WEB_DIR = pathlib.Path(args.web_dir).resolve()
    driver = page_browser.start_browser()
    try:
        figures = {}
        for passes, query in ((1, "?seed=1"), (85, "?seed=1&dynamic")):
            page_browser.open_page(driver, query)
            figures[passes] = statistics.median(driver.execute_script(PAINT, args.paints))
        opens = []
        for _ in range(args.opens):
            page_browser.open_page(driver, "?seed=1")
            opens.append(driver.execute_script("return window.orvanePage.stats.firstPaintAt"))
        figures["open"] = statistics.median(opens)
        print(json.dumps(figures))
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
