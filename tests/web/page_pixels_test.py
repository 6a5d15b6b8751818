"""The page in the browser against the program's exports: the same pixels
as --export p.png, outside the glyphs' antialiasing, and the same panel and
peak texts as --export p.svg, for three seeds in both modes; sharp at a
device pixel ratio of 1 and 2."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_browser

CASES = [(seed, mode) for seed in (1, 7, 12345) for mode in ((), ("--dynamic",))]

# Pixels outside the glyphs that may differ beyond the tolerance: the trace's
# steep flanks, where cairo and Skia cover a diagonal's edge pixels a little
# differently (23 to 25 of the 610,103 pixels where it was set, for these six pages).
DIFFERING_PIXEL_BOUND = 60


def query(seed, mode):
    return f"?seed={seed}" + ("&dynamic" if mode else "")


class SameAsTheExports(page_browser.BrowserTest):
    def test_pixels_and_texts(self):
        for seed, mode in CASES:
            with self.subTest(seed=seed, mode=mode or "one pass"):
                files = page_browser.export(f"--seed={seed}", *mode)
                page_browser.open_page(self.driver, query(seed, mode))
                result = page_browser.compare_with_png(
                    self.driver, files["png"], page_browser.glyph_boxes(files["svg"]))
                self.assertLessEqual(len(result["outside"]), DIFFERING_PIXEL_BOUND,
                                     f"first differing pixels: {result['outside'][:10]}")
                self.assertEqual(result["beyond"], 0, "the page draws past the export's extent")
                # Within the glyph boxes the same font draws nearly the same
                # pixels too (2 where it was set).
                self.assertLessEqual(result["inside"], 40)

                # The panel and the peak texts: all the export's texts but
                # those of the plot's passes (axis labels, marker numbers),
                # which the page draws inside the passes.
                svg = [text for text, *_ in page_browser.svg_texts(files["svg"])]
                page = page_browser.readable_lines(self.driver)
                self.assertEqual(page[:17], svg[:17])  # the title and the panel
                self.assertEqual(page[17:], svg[len(svg) - len(page) + 17:])

    def test_one_pixel_lines_at_ratio_one(self):
        page_browser.open_page(self.driver, "?seed=7")
        # The plot frame's top edge (y = 140) and its left edge (x = 50):
        # one device pixel of black, white on either side.
        column = self.driver.execute_script(
            "return [...document.getElementById('page').getContext('2d')"
            ".getImageData(300, 138, 1, 5).data].filter((_, i) => i % 4 === 0)")
        self.assertEqual(column, [255, 255, 0, 255, 255])
        row = self.driver.execute_script(
            "return [...document.getElementById('page').getContext('2d')"
            ".getImageData(48, 400, 5, 1).data].filter((_, i) => i % 4 === 0)")
        self.assertEqual(row[1:4], [255, 0, 255])


class RatioTwo(page_browser.BrowserTest):
    browser = {"ratio": 2}

    def test_backing_store_and_lines(self):
        page_browser.open_page(self.driver, "?seed=7")
        size = self.driver.execute_script(
            "const c = document.getElementById('page');"
            "return [c.width, c.height, c.clientWidth, window.devicePixelRatio]")
        self.assertEqual(size, [1960, 1366, 980, 2])
        # The frame's top edge: two device pixels of black, white beside.
        column = self.driver.execute_script(
            "return [...document.getElementById('page').getContext('2d')"
            ".getImageData(600, 278, 1, 6).data].filter((_, i) => i % 4 === 0)")
        self.assertEqual(column, [255, 255, 0, 0, 255, 255])

    def test_copy_at_the_screens_ratio(self):
        page_browser.open_page(self.driver, "?seed=7")
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        page_browser.wait_for(self.driver, "return window.orvanePage.stats.copies > 0")
        size = self.driver.execute_async_script("""
            const done = arguments[0];
            navigator.clipboard.read().then(async (items) => {
                const bitmap = await createImageBitmap(await items[0].getType("image/png"));
                done([bitmap.width, bitmap.height]);
            }, (error) => done(String(error)));""")
        width, height = page_browser.png_size(page_browser.export("--seed=7")["png"])
        self.assertEqual(size, [2 * width, 2 * height])


if __name__ == "__main__":
    unittest.main()
