"""The page's commands in the browser: every key and menu item of the
window, the menu bar's roles and keys, the help and about boxes, the
address (good, bad and hostile values), the clipboard, and a page opened
from its file that asks for nothing beyond its folder."""

import json
import pathlib
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_browser

STEP_DB = 10 ** 0.05  # an amplitude step: 1 dB in power

# What each command of the page's table does to the start page (?seed=7),
# by its label: the address it leaves (name and number, or a flag),
# whether the page is painted again, and a panel line's part that shows
# the step. The table itself comes from the page's program.
EFFECTS = {
    "Amplitude +": (("amplitude", STEP_DB), True, "A =  1.12 mV"),
    "Amplitude -": (("amplitude", 1 / STEP_DB), True, "A =  0.89 mV"),
    "Noise +": (("noise", -155.9897), True, "No = -156.0 dBm/Hz"),
    "Noise -": (("noise", -157.9897), True, "No = -158.0 dBm/Hz"),
    "IF BW +": (("bandwidth", 10 + 10 / 18), True, "B =  10.6 MHz"),
    "IF BW -": (("bandwidth", 10 - 10 / 18), True, "B =   9.4 MHz"),
    "Auto Scale": (("auto-scale", None), False, None),
    "Dynamic": (("dynamic", None), False, None),
    "Redraw": (None, True, None),
    "Redraw s11": (None, True, None),
}
# The table's key names as the browser's keys.
KEYS = {"UP": Keys.ARROW_UP, "DOWN": Keys.ARROW_DOWN, "LEFT": Keys.ARROW_LEFT,
        "RIGHT": Keys.ARROW_RIGHT, "Ctrl": Keys.CONTROL, "Alt": Keys.ALT,
        "F1": Keys.F1, "F10": Keys.F10, "ENTER": Keys.ENTER, "ESCAPE": Keys.ESCAPE}


def browser_keys(key):
    """A key of the table ("Ctrl-DOWN", "Alt-A", "F1") as the modifiers and
    the key to press."""
    *modifiers, name = key.split("-")
    return (*modifiers, name.lower() if len(name) == 1 else name)


def refusal(*arguments):
    """The program's one-line refusal of a command line."""
    run = subprocess.run([page_browser.PROGRAM, *arguments], capture_output=True, text=True)
    assert run.returncode == 2, run
    return run.stderr.strip()


class PageCommands(page_browser.BrowserTest):
    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def press(self, *keys):
        chain = ActionChains(self.driver)
        *modifiers, key = keys
        for modifier in modifiers:
            chain.key_down(KEYS[modifier])
        chain.send_keys(KEYS.get(key, key))
        for modifier in reversed(modifiers):
            chain.key_up(KEYS[modifier])
        chain.perform()

    def choose(self, menu, item):
        self.driver.find_element(By.XPATH, f"//div[@role='menubar']//button[.='{menu}']").click()
        self.driver.find_element(
            By.XPATH, f"//div[@role='menu'][@aria-label='{menu}']/div[span[1]='{item}']").click()

    def address(self):
        """The address's query as (name, number or None) pairs."""
        query = self.script("return location.search").lstrip("?")
        return [(name, float(value) if value else None)
                for name, _, value in (part.partition("=") for part in query.split("&") if part)]

    def panel(self):
        return "\n".join(page_browser.readable_lines(self.driver))

    def table(self):
        if not hasattr(self, "_table"):
            page_browser.open_page(self.driver, "?seed=7")
            self.__class__._table = page_browser.command_table(self.driver)
        return self._table

    def test_every_key_and_menu_item(self):
        commands = [c for c in self.table() if c["action"] in ("step", "toggle", "redraw")]
        self.assertEqual(sorted(c["label"] for c in commands), sorted(EFFECTS))
        for command in commands:
            left, repaints, shown = EFFECTS[command["label"]]
            for way in ("key", "menu"):
                if way == "key" and not command["key"]:
                    continue
                with self.subTest(command=command["label"], way=way):
                    page_browser.open_page(self.driver, "?seed=7")
                    before = page_browser.paints(self.driver)
                    if way == "key":
                        self.press(*browser_keys(command["key"]))
                    else:
                        self.choose(command["menu"], command["label"])
                    self.assertEqual(page_browser.paints(self.driver), before + repaints)
                    expected = [("seed", 7.0)]
                    if left:
                        expected.insert(0, left)
                    got = self.address()
                    self.assertEqual([name for name, _ in got], [name for name, _ in expected])
                    for (_, number), (_, want) in zip(got, expected):
                        if want is not None:
                            self.assertAlmostEqual(number, want, places=3)
                    if shown:
                        self.assertIn(shown, self.panel())
                        self.assertIn(shown.split("=")[-1].split()[0],
                                      self.script("return document.getElementById("
                                                  "'announcement').textContent"))
                    if command["check"]:
                        checked = self.driver.find_element(
                            By.XPATH, f"//div[@role='menuitemcheckbox'][span[1]='{command['label']}']")
                        self.assertEqual(checked.get_attribute("aria-checked"), "true")
                    # Focus stays on the page for the next key.
                    self.assertEqual(self.script("return document.activeElement.id"), "page")

    def test_a_toggle_keeps_to_the_address(self):
        # Alt-D asks for no paint; the address takes it, and the page it
        # opens draws 85 passes from the seed, as --dynamic does.
        page_browser.open_page(self.driver, "?seed=7")
        self.press("Alt", "d")
        self.driver.refresh()
        page_browser.wait_for(self.driver, "return document.body.dataset.ready === 'true'")
        expected = [text for text, *_ in page_browser.svg_texts(
            page_browser.export("--seed=7", "--dynamic")["svg"])]
        page = page_browser.readable_lines(self.driver)
        self.assertEqual(page[:17], expected[:17])
        self.assertEqual(page[17:], expected[len(expected) - len(page) + 17:])

    def test_menu_bar_keys_and_roles(self):
        table = self.table()
        page_browser.open_page(self.driver, "?seed=7")
        titles = self.driver.find_elements(By.CSS_SELECTOR, "[role=menubar] > div > button")
        menus = list(dict.fromkeys(c["menu"] for c in table))
        self.assertEqual([t.text for t in titles], menus)
        self.assertTrue(all(t.get_attribute("role") == "menuitem" and
                            t.get_attribute("aria-haspopup") == "menu" for t in titles))
        # Every menu's items, their labels, keys and roles, as the table
        # gives them; Exit shown disabled.
        for menu in menus:
            items = self.driver.find_elements(By.XPATH, f"//div[@role='menu'][@aria-label='{menu}']"
                                                        "/div[contains(@class, 'menu-item')]")
            wanted = [c for c in table if c["menu"] == menu]
            self.assertEqual([i.get_attribute("textContent") for i in items],
                             [c["label"] + c["key"] for c in wanted])
            for item, command in zip(items, wanted):
                self.assertEqual(item.get_attribute("role"),
                                 "menuitemcheckbox" if command["check"] else "menuitem")
                self.assertEqual(item.get_attribute("aria-disabled"),
                                 "true" if command["action"] == "exit" else None)
                self.assertEqual(bool(item.get_attribute("aria-keyshortcuts")), bool(command["key"]))

        setup = [c["label"] for c in table if c["menu"] == menus[1]]
        last_menu_first = [c["label"] for c in table if c["menu"] == menus[-1]][0]
        titles[0].send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.script("return document.activeElement.textContent"), menus[1])
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(titles[1].get_attribute("aria-expanded"), "true")
        focused = "return document.activeElement.querySelector('.label').textContent"
        self.assertEqual(self.script(focused), setup[0])
        # The item's help on the status line while it is highlighted.
        self.assertEqual(self.script("return document.getElementById('status-text').textContent"),
                         table[[c["label"] for c in table].index(setup[0])]["help"])
        # Up from the first item to the last, past the separator at the end.
        ActionChains(self.driver).send_keys(Keys.ARROW_UP).perform()
        self.assertEqual(self.script(focused), setup[-1])
        ActionChains(self.driver).send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(titles[2].get_attribute("aria-expanded"), "true")
        self.assertEqual(self.script(focused), last_menu_first)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(titles[2].get_attribute("aria-expanded"), "false")
        self.assertEqual(self.script("return document.activeElement.textContent"), menus[-1])
        # The status line is the window's again.
        self.assertEqual(self.script("return document.getElementById('status-text').textContent"),
                         "F1=Help, F10=About")
        # Enter on an item runs it: the second menu's last item, a step.
        ActionChains(self.driver).send_keys(Keys.ARROW_LEFT, Keys.ARROW_UP, Keys.ENTER).perform()
        self.assertEqual(self.address()[0][0], "amplitude")
        self.assertEqual(self.script("return document.activeElement.id"), "page")

    def test_help_and_about_boxes(self):
        version = subprocess.run([page_browser.PROGRAM, "--version"], capture_output=True,
                                 text=True, check=True).stdout.split()[-1]
        boxes = [("F1", ("Help", "Help"), "Orvane Help ",
                  ["Alt-A = Auto Y-scale on/off", "F10   = About.", "Ctrl-T opens a tab",
                   "the menus give the same commands", "Exit (Ctrl-X) is shown disabled"]),
                 ("F10", ("Help", "About"), "About Orvane ",
                  ["  BPSK Spectrum Display ", " Tools clang", "  using emscripten-",
                   " Orvane v" + version])]
        for key, menu, caption, lines in boxes:
            for way, close in (("key", "ENTER"), ("menu", "ESCAPE")):
                with self.subTest(box=caption, way=way):
                    page_browser.open_page(self.driver, "?seed=7")
                    if way == "key":
                        self.press(key)
                    else:
                        self.choose(*menu)
                    self.assertTrue(self.script("return document.getElementById('box').open"))
                    self.assertEqual(self.script(
                        "return document.getElementById('box-caption').textContent"), caption)
                    text = self.script("return document.getElementById('box-text').textContent")
                    for line in lines:
                        self.assertIn(line, text)
                    # The page's keys wait while the box is open.
                    self.press("UP")
                    self.assertEqual(self.address(), [("seed", 7.0)])
                    self.press(close)
                    self.assertFalse(self.script("return document.getElementById('box').open"))
                    self.assertEqual(self.script("return document.activeElement.id"), "page")

    def test_addresses(self):
        good = "?amplitude=3.16&noise=-150&bandwidth=5&dynamic&auto-scale&seed=7"
        hostile = "<img src=x onerror=alert(1)>"
        cases = [
            (good, "", ["--amplitude=3.16", "--noise=-150", "--bandwidth=5", "--dynamic",
                        "--auto-scale", "--seed=7"]),
            ("?amplitude=1000&seed=7", refusal("--amplitude=1000"), ["--seed=1"]),
            ("?noise=loud", refusal("--noise=loud"), ["--seed=1"]),
            ("?seed=-1", refusal("--seed=-1"), ["--seed=1"]),
            ("?volume=11", refusal("--volume=11"), ["--seed=1"]),
            ("?dynamic=yes", refusal("--dynamic=yes"), ["--seed=1"]),
            ("?export=p.png", "orvane: --export has no place in a page's address", ["--seed=1"]),
            ("?amplitude=" + hostile, refusal("--amplitude=" + hostile), ["--seed=1"]),
            ("?amplitude=%3Cb%3Ebold%3C%2Fb%3E%0A", refusal("--amplitude=<b>bold</b>\n"),
             ["--seed=1"]),
        ]
        for query, message, same_as in cases:
            with self.subTest(address=query):
                page_browser.open_page(self.driver, query)
                shown = self.driver.find_element(By.ID, "message")
                self.assertEqual(shown.get_attribute("textContent"), message)
                self.assertEqual(shown.find_elements(By.XPATH, "*"), [])
                self.assertEqual(self.driver.find_elements(By.TAG_NAME, "img"), [])
                with self.assertRaises(NoAlertPresentException):
                    self.driver.switch_to.alert.text
                expected = [text for text, *_ in page_browser.svg_texts(
                    page_browser.export(*same_as)["svg"])]
                self.assertEqual(page_browser.readable_lines(self.driver)[:17], expected[:17])
        # The good address stays as it was given, in the page's order.
        page_browser.open_page(self.driver, good)
        self.assertEqual(self.script("return location.search"), good)
        self.assertEqual(self.driver.find_element(
            By.XPATH, "//div[@role='menuitemcheckbox'][span[1]='Dynamic']")
            .get_attribute("aria-checked"), "true")

    def test_a_step_survives_a_reload(self):
        page_browser.open_page(self.driver, "?seed=7")
        for key in (("UP",), ("UP",), ("Ctrl", "DOWN"), ("RIGHT",), ("Alt", "a"), ("Alt", "r")):
            self.press(*key)
        stepped = page_browser.readable_lines(self.driver)[:17]
        self.driver.refresh()
        page_browser.wait_for(self.driver, "return document.body.dataset.ready === 'true'")
        # The same values (auto scale on, so the top of the scale moves
        # too); the noise starts again from the seed.
        self.assertEqual(self.script("return document.getElementById('message').textContent"), "")
        reloaded = page_browser.readable_lines(self.driver)[:17]
        self.assertEqual(reloaded[1:4], stepped[1:4])

    def test_clipboard_holds_the_page_as_png(self):
        page_browser.open_page(self.driver, "?seed=7")
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        for copy in (lambda: self.press("Ctrl", "c"), lambda: self.choose("File", "Copy")):
            copies = self.script("return window.orvanePage.stats.copies")
            copy()
            page_browser.wait_for(self.driver,
                                  f"return window.orvanePage.stats.copies > {copies}")
            held = self.driver.execute_async_script("""
                const done = arguments[0];
                navigator.clipboard.read().then(async (items) => {
                    const bitmap = await createImageBitmap(await items[0].getType("image/png"));
                    const svg = items[0].types.includes("image/svg+xml")
                        ? await (await items[0].getType("image/svg+xml")).text() : "";
                    done([bitmap.width, bitmap.height, svg]);
                }, (error) => done(String(error)));""")
            # The page as large as the program's PNG export of it.
            self.assertEqual(held[:2], list(page_browser.png_size(
                page_browser.export("--seed=7")["png"])))
            # Where the browser takes SVG too (Chromium does), the drawing's.
            if held[2]:
                self.assertIn("<title>BPSK 10Mb/s signal with added white noise</title>", held[2])

    def downloaded(self, folder, name, start):
        """The download `name` once it is whole, after `start` gave it."""
        path = pathlib.Path(folder, name)
        path.unlink(missing_ok=True)
        start()
        deadline = time.monotonic() + 10
        while not path.exists() and time.monotonic() < deadline:
            time.sleep(0.05)
        return path.read_bytes()

    def save_page_as(self, way, format_name):
        """File, Save page as… (or its key): the page's box of formats, and
        the one chosen."""
        save = next(c for c in self.table() if c["action"] == "save-page")
        if way == "key":
            self.press(*browser_keys(save["key"]))
        else:
            self.choose(save["menu"], save["label"])
        self.assertTrue(self.script("return document.getElementById('save-box').open"))
        self.assertEqual(self.script("return document.getElementById('save-caption').textContent"),
                         "Save page as")
        self.assertEqual([b.text for b in self.driver.find_elements(
            By.CSS_SELECTOR, "#save-formats > button")], ["SVG", "PNG", "Cancel"])
        self.driver.find_element(By.XPATH, f"//div[@id='save-formats']/button[.='{format_name}']").click()

    def test_save_page_and_trace(self):
        trace = subprocess.run([page_browser.PROGRAM, "--seed=7", "--trace=csv"],
                               capture_output=True, text=True, check=True).stdout
        exported = page_browser.export("--seed=7", "--dynamic")["svg"]
        saved = {}
        save_trace = next(c for c in self.table() if c["action"] == "save-trace")
        with tempfile.TemporaryDirectory() as folder:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": folder})
            page_browser.open_page(self.driver, "?seed=7&dynamic")
            saved["svg"] = self.downloaded(folder, "orvane.svg",
                                           lambda: self.save_page_as("menu", "SVG"))
            page_browser.open_page(self.driver, "?seed=7")
            saved["png"] = self.downloaded(folder, "orvane.png",
                                           lambda: self.save_page_as("key", "PNG"))
            page_browser.open_page(self.driver, "?seed=7")
            saved["csv"] = self.downloaded(
                folder, "orvane-trace.csv",
                lambda: self.choose(save_trace["menu"], save_trace["label"]))
            # Cancel saves nothing, and the page's keys work again.
            self.save_page_as("menu", "Cancel")
            self.assertFalse(self.script("return document.getElementById('save-box').open"))
            self.press("UP")
            self.assertEqual(self.address()[0][0], "amplitude")
        # The trace of the drawing shown, as the command line writes it; the
        # browser's C library may round a level's last bit otherwise.
        rows = [line.split(",") for line in saved["csv"].decode().splitlines()]
        want = [line.split(",") for line in trace.splitlines()]
        self.assertEqual([len(row) for row in rows], [len(row) for row in want])
        for row, wanted in zip(rows, want):
            for field, wanted_field in zip(row, wanted):
                if field != wanted_field:
                    self.assertAlmostEqual(float(field), float(wanted_field), delta=1e-9 * abs(float(wanted_field)),
                                           msg=f"{row} against {wanted}")
        # The PNG: the drawing, as large as the program's export.
        png = saved["png"]
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(page_browser.png_size(png),
                         page_browser.png_size(page_browser.export("--seed=7")["png"]))
        # The SVG: the window's texts in its order, as large as its picture,
        # the trace merged as its is, and the same title.
        svg = saved["svg"]
        self.assertEqual([t[:3] for t in page_browser.svg_texts_plain(svg)],
                         [(text, x, y) for text, x, y, *_ in page_browser.svg_texts(exported)])
        root, window = ElementTree.fromstring(svg), ElementTree.fromstring(exported)
        self.assertEqual((root.get("width"), root.get("height")),
                         (window.get("width"), window.get("height")))
        self.assertEqual(root.find(page_browser.SVG + "title").text,
                         window.find(page_browser.SVG + "title").text)
        polylines = root.findall(".//" + page_browser.SVG + "polyline")
        self.assertEqual(len(polylines), 1)  # the last pass's trace alone
        self.assertLess(len(polylines[0].get("points").split()), 1101 * 15 / 2)

    def test_nothing_beyond_the_file(self):
        self.driver.get_log("performance")  # what came before
        self.driver.get_log("browser")
        page_browser.open_page(self.driver, "?seed=7&dynamic")
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        # The page's file alone: no font, script, manifest or service worker
        # beside it is asked for.
        self.assertEqual([url.split("?")[0] for url in urls if not url.startswith("data:")],
                         [page_browser.page_url()])
        # No refusal of the page's policy, no error at all.
        self.assertEqual([e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"], [])


if __name__ == "__main__":
    unittest.main()
