"""The page served from a web host on this computer: after one visit it
opens again with the network gone, from its service worker's cache, which
holds this build's files and drops an older build's; it offers a manifest
a browser can install it from; and inside a course page's frame it fits
the frame and keeps its address's values."""

import json
import os
import pathlib
import shutil
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_browser

STEP_DB = 10 ** 0.05  # an amplitude step: 1 dB in power

# The service worker's cache of this build, once it is the only one.
_CACHES = """
const done = arguments[0];
caches.keys().then(async (names) => {
    const kept = {};
    for (const name of names)
        kept[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
    done({ names, kept, controlled: Boolean(navigator.serviceWorker.controller) });
});
"""

# A course page with the page in a frame 600 pixels wide, as the README's
# snippet gives it.
COURSE_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>A course</title></head>
<body><p>Week 3: noise and bandwidth.</p>
<iframe id="orvane" src="index.html?amplitude=3.16&amp;seed=7" title="Orvane"
        style="width: 600px; aspect-ratio: 5 / 4; border: 0" allow="clipboard-write"></iframe>
</body></html>
"""


def panel_of(*arguments):
    """The title and the panel of the program's SVG export."""
    return [text for text, *_ in page_browser.svg_texts(page_browser.export(*arguments)["svg"])][:17]


class Served(page_browser.BrowserTest):
    def caches(self):
        return self.driver.execute_async_script(_CACHES)

    def wait_for_caches(self, names):
        deadline = time.monotonic() + 20
        while True:
            state = self.caches()
            if state["controlled"] and sorted(state["names"]) == sorted(names):
                return state
            if time.monotonic() > deadline:
                raise AssertionError(f"caches {state} where {names} were wanted")
            time.sleep(0.1)

    def test_offline_after_one_visit(self):
        files = sorted(p.name for p in page_browser.WEB_DIR.iterdir() if p.name != "service-worker.js")
        with tempfile.TemporaryDirectory() as folder:
            site = pathlib.Path(folder, "orvane")
            # An older build first: the same files, with a worker of another build.
            shutil.copytree(page_browser.WEB_DIR, site)
            worker = (site / "service-worker.js").read_text()
            build = worker.split('const CACHE = PREFIX + "')[1].split('"')[0]
            (site / "service-worker.js").write_text(worker.replace(build, "older-build"))
            with page_browser.web_host(folder) as (address, stop):
                page_browser.open_page(self.driver, url=address + "orvane/index.html?seed=7")
                older = self.wait_for_caches([f"orvane /orvane/ older-build"])

                # This build, put up later (the host tells a file's age in
                # whole seconds): at the next visit its worker takes over and
                # drops the older cache.
                shutil.copyfile(page_browser.WEB_DIR / "service-worker.js", site / "service-worker.js")
                os.utime(site / "service-worker.js", (time.time() + 60, time.time() + 60))
                page_browser.open_page(self.driver, url=address + "orvane/index.html?seed=7")
                current = self.wait_for_caches([f"orvane /orvane/ {build}"])
                self.assertEqual(sorted(current["kept"][f"orvane /orvane/ {build}"]),
                                 [f"/orvane/{name}" for name in files])
                self.assertEqual(older["kept"]["orvane /orvane/ older-build"],
                                 current["kept"][f"orvane /orvane/ {build}"])

                # No network at all: the browser offline and the host gone.
                self.driver.execute_cdp_cmd("Network.enable", {})
                self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                    "offline": True, "latency": 0, "downloadThroughput": -1,
                    "uploadThroughput": -1})
                stop()
                try:
                    for query in ("?seed=7", "?amplitude=3.16&seed=7"):
                        with self.subTest(address=query):
                            self.driver.get(address + "orvane/index.html" + query)
                            page_browser.wait_for_page(self.driver)
                            self.assertEqual(page_browser.readable_lines(self.driver)[:17],
                                             panel_of(*("--" + q for q in query[1:].split("&"))))
                    # The folder's own address too, as a home screen opens it.
                    self.driver.get(address + "orvane/")
                    page_browser.wait_for_page(self.driver)
                finally:
                    self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                        "offline": False, "latency": 0, "downloadThroughput": -1,
                        "uploadThroughput": -1})

    def test_installable(self):
        with page_browser.web_host(page_browser.WEB_DIR) as (address, _):
            page_browser.open_page(self.driver, url=address + "index.html")
            manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))
            errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            self.assertEqual(errors["installabilityErrors"], [])
            # The icon is the program's own.
            icon = self.driver.execute_async_script(
                "fetch('icon.svg').then((r) => r.text()).then(arguments[0])")
            self.assertEqual(icon, pathlib.Path(page_browser.WEB_DIR, "icon.svg").read_text())

    def test_put_up_alone(self):
        # A learning platform serves the one file and nothing beside it: the
        # page works, asks once for its manifest and registers no worker.
        with tempfile.TemporaryDirectory() as folder:
            shutil.copyfile(page_browser.WEB_DIR / "index.html", pathlib.Path(folder, "index.html"))
            with page_browser.web_host(folder) as (address, _):
                self.driver.get_log("performance")
                page_browser.open_page(self.driver, url=address + "index.html?seed=7")
                self.assertEqual(page_browser.readable_lines(self.driver)[:17], panel_of("--seed=7"))
                time.sleep(0.5)
                asked = [json.loads(e["message"])["message"]["params"]["request"]["url"]
                         for e in self.driver.get_log("performance")
                         if '"Network.requestWillBeSent"' in e["message"]]
                self.assertEqual([url for url in asked if not url.startswith("data:")
                                  and not url.endswith("/favicon.ico")],
                                 [address + "index.html?seed=7", address + "manifest.webmanifest"])
                self.assertEqual(self.driver.execute_async_script(
                    "navigator.serviceWorker.getRegistrations().then((r) => arguments[0](r.length))"), 0)

    def test_in_a_course_pages_frame(self):
        with tempfile.TemporaryDirectory() as folder:
            shutil.copytree(page_browser.WEB_DIR, folder, dirs_exist_ok=True)
            pathlib.Path(folder, "course.html").write_text(COURSE_PAGE)
            with page_browser.web_host(folder) as (address, _):
                self.driver.get(address + "course.html")
                self.driver.switch_to.frame(self.driver.find_element(By.ID, "orvane"))
                try:
                    page_browser.wait_for_page(self.driver)
                    page_browser.screenshot(self.driver, "in a course page")
                    self.assertEqual(page_browser.readable_lines(self.driver)[:17],
                                     panel_of("--amplitude=3.16", "--seed=7"))
                    self.assertEqual(self.driver.execute_script("return location.search"),
                                     "?amplitude=3.16&seed=7")
                    fit = self.driver.execute_script("""
                        const frame = document.getElementById("frame").getBoundingClientRect();
                        return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                                frame.left, frame.right]""")
                    scroll_width, width, left, right = fit
                    self.assertLessEqual(scroll_width, width, "the frame scrolls sideways")
                    self.assertGreaterEqual(left, 0)
                    self.assertLessEqual(right, width)
                    self.assertGreater(right - left, 0.9 * width)
                    # The page waits for a click before it takes the keys
                    # from the course page; then they step its values.
                    self.assertNotEqual(self.driver.execute_script(
                        "return document.activeElement.id"), "page")
                    self.driver.find_element(By.ID, "page").click()
                    ActionChains(self.driver).send_keys(Keys.ARROW_UP).perform()
                    query = self.driver.execute_script("return location.search")
                    self.assertRegex(query, r"^\?amplitude=[0-9.]+&seed=7$")
                    self.assertAlmostEqual(float(query.split("=")[1].split("&")[0]),
                                           3.16 * STEP_DB, places=2)
                finally:
                    self.driver.switch_to.default_content()


if __name__ == "__main__":
    unittest.main()
