"""The page on every screen: phones held upright and sideways and tablets,
emulated with touch input, and desktop windows narrower and wider than its
frame. On each the whole drawing fits the width without sideways
scrolling, the canvas holds the device pixels it is shown on with crisp
lines; on a touch screen the controls of the command table stand beside
or below the page, each at least 44 CSS pixels square, and a tap or a
hold steps as a key does."""

import re
import time
import unittest

from selenium.webdriver.common.by import By

import page_browser

STEP_DB = 10 ** 0.05  # an amplitude step: 1 dB in power
# WCAG 2.5.5: a target at least this many CSS pixels across and down.
LEAST_TARGET_PX = 44
# The window's key repeat (the X server's default): the first repeat after
# 660 ms, then one every 40 ms.
REPEAT_DELAY_S = 0.66

_LAYOUT = """
const canvas = document.getElementById("page"), frame = document.getElementById("frame");
const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
window.scrollTo(10000, 0);
const scrolledX = window.scrollX;
window.scrollTo(0, 0);
return {
    viewport: document.documentElement.clientWidth, scrollWidth: document.documentElement.scrollWidth,
    scrolledX, frame: box(frame), canvas: box(canvas), backing: [canvas.width, canvas.height],
    ratio: devicePixelRatio,
    controls: [...document.querySelectorAll("#controls button")]
        .filter((b) => b.getClientRects().length > 0)
        .map((b) => [b.textContent, ...box(b)]),
};
"""

# How dark each column around the plot frame's right edge (x = 850, from
# y = 140 to 620 on the page) is on the canvas: the share of the edge's rows where it
# is black. A crisp line is one or more columns black nearly all the way,
# with white columns on either side; a blurred one is grey.
_EDGE = """
const canvas = document.getElementById("page");
const unitX = canvas.width / 980, unitY = canvas.height / 683;
const x0 = Math.round(850 * unitX) - 3, top = Math.ceil(150 * unitY), bottom = Math.floor(610 * unitY);
const data = canvas.getContext("2d").getImageData(x0, top, 7 + Math.ceil(unitX), bottom - top).data;
const width = 7 + Math.ceil(unitX), rows = bottom - top, shares = [];
for (let x = 0; x < width; ++x) {
    let black = 0;
    for (let y = 0; y < rows; ++y)
        black += data[4 * (y * width + x)] < 64 ? 1 : 0;
    shares.push(black / rows);
}
return shares;
"""


def amplitude_shown(driver):
    """The panel's amplitude, in mV, from the page's readable texts."""
    for line in page_browser.readable_lines(driver):
        found = re.search(r"A = +([0-9.]+) mV", line)
        if found:
            return float(found.group(1))
    raise AssertionError("no amplitude in the panel")


class ScreenChecks:
    """What every screen shows, for the test cases below."""

    def layout(self):
        return self.driver.execute_script(_LAYOUT)

    def assert_fits_the_width(self, layout):
        self.assertLessEqual(layout["scrollWidth"], layout["viewport"], "the page scrolls sideways")
        self.assertEqual(layout["scrolledX"], 0, "the page scrolls sideways")
        for name in ("frame", "canvas"):
            left, _, right, _ = layout[name]
            self.assertGreaterEqual(left, 0, name)
            self.assertLessEqual(right, layout["viewport"], name)

    def assert_fills_the_width(self, layout):
        """The frame takes the width it has: the screen's, less a column of
        controls beside it."""
        left, _, right, _ = layout["frame"]
        beside = [control[1] for control in layout["controls"] if control[1] >= right]
        room = min(beside + [layout["viewport"]])
        self.assertGreater(right - left, 0.95 * room - 16, f"the frame takes {right - left} of {room}")

    def assert_backing_store_is_what_is_shown(self, layout):
        left, top, right, bottom = layout["canvas"]
        shown = [(right - left) * layout["ratio"], (bottom - top) * layout["ratio"]]
        for backing, pixels in zip(layout["backing"], shown):
            self.assertLessEqual(abs(backing - pixels), 1, (layout["backing"], shown))

    def assert_crisp_edge(self):
        shares = self.driver.execute_script(_EDGE)
        black = [i for i, share in enumerate(shares) if share > 0.9]
        self.assertTrue(black, f"no black column at the frame's edge: {shares}")
        self.assertEqual(black, list(range(black[0], black[-1] + 1)), shares)
        for i, share in enumerate(shares):
            if i not in black:
                self.assertLess(share, 0.1, f"a grey column beside the edge: {shares}")


class Screens(ScreenChecks, page_browser.BrowserTest):
    def test_phones_and_tablets(self):
        touch = None  # the table's touch controls, once the page has given them
        for device, (width, height, ratio) in page_browser.DEVICES.items():
            with self.subTest(device=device):
                page_browser.emulate_device(self.driver, width, height, ratio)
                page_browser.open_page(self.driver, "?seed=7")
                if not touch:
                    touch = [c["label"] for c in page_browser.command_table(self.driver) if c["touch"]]
                layout = self.layout()
                page_browser.screenshot(self.driver, device)
                self.assertEqual(layout["ratio"], ratio)
                self.assert_fits_the_width(layout)
                self.assert_fills_the_width(layout)
                self.assert_backing_store_is_what_is_shown(layout)
                self.assert_crisp_edge()
                # The table's touch controls, each named by its label and
                # large enough for a finger, on the screen beside or below
                # the page.
                names = [b.accessible_name for b in
                         self.driver.find_elements(By.CSS_SELECTOR, "#controls button")]
                self.assertEqual(sorted(names), sorted(touch))
                self.assertEqual(len(layout["controls"]), len(touch))
                for label, left, top, right, bottom in layout["controls"]:
                    self.assertGreaterEqual(right - left, LEAST_TARGET_PX, label)
                    self.assertGreaterEqual(bottom - top, LEAST_TARGET_PX, label)
                    self.assertGreaterEqual(left, 0, label)
                    self.assertLessEqual(right, layout["viewport"], label)
                    frame_left, frame_top, frame_right, frame_bottom = layout["frame"]
                    self.assertTrue(top >= frame_bottom or left >= frame_right,
                                    f"{label} is neither below nor beside the page")

    def test_turned_and_pinched(self):
        # Turned without a reload: the frame fits the new width at once and
        # the canvas is drawn again at its new size.
        width, height, ratio = page_browser.DEVICES["phone upright"]
        page_browser.emulate_device(self.driver, width, height, ratio)
        page_browser.open_page(self.driver, "?seed=7")
        # Pinch-zoom stays on: the page never forbids it.
        viewport = self.driver.execute_script(
            "return document.querySelector('meta[name=viewport]').content")
        self.assertNotRegex(viewport, r"user-scalable\s*=\s*(no|0)|maximum-scale")
        page_browser.emulate_device(self.driver, height, width, ratio)
        page_browser.wait_for(self.driver, f"return innerWidth === {height}")
        self.driver.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        layout = self.layout()
        self.assert_fits_the_width(layout)
        self.assert_fills_the_width(layout)
        self.assert_backing_store_is_what_is_shown(layout)
        self.assert_crisp_edge()
        # Pinched to twice the size: the backing store holds the pixels the
        # screen now shows it on, twice as many each way.
        shown = layout["backing"]
        self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2})
        try:
            page_browser.wait_for(self.driver, "return visualViewport.scale > 1.9")
            self.driver.execute_async_script(
                "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
            scale = self.driver.execute_script("return visualViewport.scale")
            pinched = self.layout()["backing"]
            for now, before in zip(pinched, shown):
                self.assertLessEqual(abs(now - before * scale), 2, (pinched, shown, scale))
            self.assert_crisp_edge()
        finally:
            self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})

    def control(self, label):
        return self.driver.find_element(By.XPATH, f"//div[@id='controls']//button[.='{label}']")

    def test_tap_and_hold(self):
        page_browser.emulate_device(self.driver, *page_browser.DEVICES["phone upright"])
        step = self.control_point("Amplitude +")
        # A tap: one step, from 1.00 to 1.12 mV, in the panel and the address.
        before = page_browser.paints(self.driver)
        page_browser.touch(self.driver, "touchStart", *step)
        page_browser.touch(self.driver, "touchEnd")
        time.sleep(0.3)
        self.assertEqual(page_browser.paints(self.driver), before + 1)
        self.assertEqual(amplitude_shown(self.driver), 1.12)
        self.assertIn("amplitude=1.12", self.driver.execute_script("return location.search"))

        # Held, it repeats after a key's delay, and stops on release.
        before = page_browser.paints(self.driver)
        page_browser.touch(self.driver, "touchStart", *step)
        time.sleep(REPEAT_DELAY_S / 2)
        self.assertEqual(page_browser.paints(self.driver), before + 1, "a repeat before the delay")
        time.sleep(REPEAT_DELAY_S + 0.5)
        page_browser.touch(self.driver, "touchEnd")
        held = page_browser.paints(self.driver) - before
        self.assertGreater(held, 4, "a held control that does not repeat")
        time.sleep(0.4)
        steps = page_browser.paints(self.driver) - before
        self.assertLessEqual(steps, held + 1, "steps after the release")
        self.assertAlmostEqual(amplitude_shown(self.driver), round(STEP_DB ** (1 + steps), 2),
                               places=2)
        # The address follows once the hold ends.
        wanted = float(re.search(r"amplitude=([0-9.]+)", self.driver.execute_script(
            "return location.search")).group(1))
        self.assertAlmostEqual(wanted, STEP_DB ** (1 + steps), places=3)

        # Held, then the finger slides off it: it stops there.
        before = page_browser.paints(self.driver)
        page_browser.touch(self.driver, "touchStart", *step)
        time.sleep(REPEAT_DELAY_S + 0.3)
        page_browser.touch(self.driver, "touchMove", step[0], 5)
        left = page_browser.paints(self.driver)
        self.assertGreater(left - before, 2)
        time.sleep(0.4)
        page_browser.touch(self.driver, "touchEnd")
        time.sleep(0.3)
        self.assertLessEqual(page_browser.paints(self.driver), left + 1, "steps after leaving")

        # A pen (or a mouse) held, then moved off it while still down: the
        # browser cancels nothing for it, the control stops by itself.
        def pen(kind, x, y, buttons):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": x, "y": y, "button": "left", "buttons": buttons,
                "clickCount": 1, "pointerType": "pen"})
        before = page_browser.paints(self.driver)
        pen("mousePressed", *step, 1)
        time.sleep(REPEAT_DELAY_S + 0.3)
        pen("mouseMoved", step[0], 5, 1)
        left = page_browser.paints(self.driver)
        self.assertGreater(left - before, 2, "a held pen that does not repeat")
        time.sleep(0.4)
        self.assertLessEqual(page_browser.paints(self.driver), left + 1, "steps after the pen left")
        pen("mouseReleased", step[0], 5, 0)

    def control_point(self, label):
        page_browser.open_page(self.driver, "?seed=7")
        self.assertEqual(amplitude_shown(self.driver), 1.0)
        return page_browser.centre_of(self.driver, self.control(label))


class NarrowDesktop(ScreenChecks, page_browser.BrowserTest):
    """A desktop window narrower than the frame fits it to its width."""

    browser = {"width": 700}

    def test_whole_frame_without_sideways_scrolling(self):
        page_browser.open_page(self.driver, "?seed=7")
        page_browser.screenshot(self.driver, "desktop 700")
        layout = self.layout()
        self.assert_fits_the_width(layout)
        self.assert_fills_the_width(layout)
        self.assert_backing_store_is_what_is_shown(layout)
        self.assert_crisp_edge()
        self.assertEqual(layout["controls"], [], "touch controls on a desktop")


class WideDesktop(ScreenChecks, page_browser.BrowserTest):
    """A window wider than the frame shows it as it is."""

    browser = {"width": 1100}

    def test_frame_as_it_is(self):
        page_browser.open_page(self.driver, "?seed=7")
        page_browser.screenshot(self.driver, "desktop 1100")
        layout = self.layout()
        self.assert_fits_the_width(layout)
        left, top, right, bottom = layout["frame"]
        self.assertEqual((left, top, right - left, bottom - top), (8, 8, 980, 755))
        self.assertEqual(layout["backing"], [980, 683])
        self.assert_crisp_edge()
        self.assertEqual(layout["controls"], [])


if __name__ == "__main__":
    unittest.main()
