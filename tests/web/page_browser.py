"""Debian's headless Chromium, driven by Selenium, on the page built into
build/web/ (ORVANE_WEB_DIR), beside the program built for Linux
(ORVANE_PROGRAM), whose exports the page is held to; phones and tablets
through the DevTools protocol's device emulation and touch input, and a
web host on this computer's loopback address."""

import base64
import contextlib
import functools
import http.server
import json
import os
import pathlib
import subprocess
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEB_DIR = pathlib.Path(os.environ.get("ORVANE_WEB_DIR", "build/web")).resolve()
PROGRAM = os.environ.get("ORVANE_PROGRAM", "build/src/bin/orvane")

# A pixel differs where one of its channels differs by more than this: what
# two rasterisers' antialiasing of the same line leaves is less.
CHANNEL_TOLERANCE = 64


def start_browser(ratio=1, width=1100):
    """A fresh browser whose window is `width` CSS pixels wide and whose
    screen has `ratio` device pixels to a CSS pixel, logging the console and
    the network."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    # Chromium's sandbox refuses to start as root.
    arguments = ["--no-sandbox"] if os.geteuid() == 0 else []
    arguments += ["--headless=new", f"--window-size={width},900",
                  f"--force-device-scale-factor={ratio}", "--hide-scrollbars",
                  "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync"]
    for argument in arguments:
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


class BrowserTest(unittest.TestCase):
    """Tests that share one browser, started for the class with start_browser's
    `browser` arguments and ended after its last test."""
    browser = {}

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser(**cls.browser)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()


def page_url(query=""):
    return (WEB_DIR / "index.html").as_uri() + query


def open_page(driver, query="", url=None):
    """Opens the page (from its file, or at `url`) and waits for its first
    paint."""
    driver.get(url or page_url(query))
    wait_for_page(driver)


def wait_for_page(driver):
    wait_for(driver, "return document.body.dataset.ready === 'true'")


# Phones and tablets as the DevTools protocol emulates them: CSS pixels
# across and down, and device pixels to a CSS pixel.
DEVICES = {
    "phone upright": (390, 844, 3),
    "phone sideways": (844, 390, 3),
    "tablet upright": (820, 1180, 2),
    "tablet sideways": (1180, 820, 2),
}


def emulate_device(driver, width, height, ratio):
    """A touch screen of that size and ratio, turned as its sides say."""
    upright = height > width
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True,
        "screenOrientation": {"type": "portraitPrimary" if upright else "landscapePrimary",
                              "angle": 0 if upright else 90}})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 5})


def touch(driver, kind, x=None, y=None):
    """One touch event: touchStart or touchMove at (x, y), or touchEnd."""
    points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def centre_of(driver, element):
    return driver.execute_script(
        "const r = arguments[0].getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2]", element)


def command_table(driver):
    """The command table as the page's program gives it: every command of
    the menus, in their order, with the menu it stands in."""
    table = json.loads(driver.execute_script(
        "const p = window.orvanePage.program; return p.UTF8ToString(p._orvane_command_table())"))
    return [dict(command, menu=menu["title"]) for menu in table["menus"]
            for command in menu["items"] if command is not None]


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def web_host(folder):
    """A web host for `folder` on the loopback address, at a free port: its
    address, with the host's stop() as `stop` beside it. The host ends
    with the block."""
    handler = functools.partial(_QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    stopped = []

    def stop():
        if not stopped:
            server.shutdown()
            server.server_close()
            stopped.append(True)

    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/", stop
    finally:
        stop()


def screenshot(driver, name):
    """Keeps a screenshot where ORVANE_WEB_SCREENSHOTS names a folder, to be
    looked at."""
    folder = os.environ.get("ORVANE_WEB_SCREENSHOTS")
    if folder:
        pathlib.Path(folder).mkdir(parents=True, exist_ok=True)
        driver.save_screenshot(str(pathlib.Path(folder, name.replace(" ", "-") + ".png")))


def wait_for(driver, script, timeout=20):
    deadline = time.monotonic() + timeout
    while not driver.execute_script(script):
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for: " + script)
        time.sleep(0.02)


def paints(driver):
    return driver.execute_script("return window.orvanePage.stats.paints")


def export(*arguments):
    """The program's exports: {extension: bytes} of --export p.png and p.svg
    with `arguments`."""
    with tempfile.TemporaryDirectory() as folder:
        files = {extension: pathlib.Path(folder, "p." + extension) for extension in ("png", "svg")}
        subprocess.run([PROGRAM, *arguments, *[f"--export={f}" for f in files.values()]],
                       check=True)
        return {extension: path.read_bytes() for extension, path in files.items()}


def png_size(png):
    """A PNG's width and height, from its header."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n", png[:8]
    return int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")


SVG = "{http://www.w3.org/2000/svg}"


def _text_place(element):
    """A text's first glyph's x, and its length: textLength, or where each
    glyph is placed, a whole advance apart, the advances of them all."""
    places = [float(value) for value in element.get("x").split()]
    if element.get("textLength"):
        return places[0], float(element.get("textLength"))
    advance = (places[-1] - places[0]) / (len(places) - 1) if len(places) > 1 else 0.0
    return places[0], advance * len(places)


def svg_texts(svg):
    """Each text of an SVG export: (text, x, baseline y, width, points)."""
    texts = []
    for element in ElementTree.fromstring(svg).iter(SVG + "text"):
        x, width = _text_place(element)
        texts.append((element.text or "", x, float(element.get("y")), width,
                      float(element.get("font-size").rstrip("pt"))))
    return texts


def svg_texts_plain(svg):
    """Each text of the page's own SVG: (text, x, baseline y)."""
    return [(element.text or "", _text_place(element)[0], float(element.get("y")))
            for element in ElementTree.fromstring(svg).iter(SVG + "text")]


def glyph_boxes(svg):
    """Where the export's texts lie, a pixel around: the glyphs' own
    antialiasing differs between the two rasterisers."""
    boxes = []
    for _, x, baseline, width, points in svg_texts(svg):
        above, below = (16, 5) if points > 10 else (13, 4)
        boxes.append((int(x) - 1, int(baseline) - above, int(x + width) + 2, int(baseline) + below))
    return boxes


_COMPARE = """
const [png, boxes, tolerance, done] = arguments;
const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], { type: "image/png" })).then((bitmap) => {
    const w = bitmap.width, h = bitmap.height;
    const scratch = new OffscreenCanvas(w, h).getContext("2d");
    scratch.drawImage(bitmap, 0, 0);
    const want = scratch.getImageData(0, 0, w, h).data;
    const canvas = document.getElementById("page");
    const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const inGlyph = (x, y) => boxes.some(([x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1);
    const outside = [];
    let inside = 0, beyond = 0;
    for (let y = 0; y < canvas.height; ++y) {
        for (let x = 0; x < canvas.width; ++x) {
            const g = 4 * (y * canvas.width + x);
            if (x >= w || y >= h) {
                beyond += got[g] !== 255 || got[g + 1] !== 255 || got[g + 2] !== 255 ? 1 : 0;
                continue;
            }
            const k = 4 * (y * w + x);
            const d = Math.max(Math.abs(want[k] - got[g]), Math.abs(want[k + 1] - got[g + 1]),
                               Math.abs(want[k + 2] - got[g + 2]));
            if (d <= tolerance)
                continue;
            if (inGlyph(x, y))
                ++inside;
            else
                outside.push([x, y]);
        }
    }
    done({ outside, inside, beyond, width: w, height: h });
});
"""


def compare_with_png(driver, png, boxes):
    """The canvas at ratio 1 against a PNG export: the pixels outside the
    glyph boxes that differ, how many within them do, and how many pixels
    beyond the export's extent are not white."""
    return driver.execute_async_script(_COMPARE, base64.b64encode(png).decode(), boxes,
                                       CHANNEL_TOLERANCE)


def readable_lines(driver):
    return driver.execute_script(
        "return [...document.querySelectorAll('#readable p')].map((p) => p.textContent)")
