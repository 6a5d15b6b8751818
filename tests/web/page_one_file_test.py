"""The page as one file: index.html, at most 300 kB, copied alone into an
empty folder, opens from there and paints the page of ?seed=7 as the
program exports it, asking for nothing else. Its Content-Security-Policy
allows its own script and styles by their hashes and its fonts from
inside it, nothing more; its fonts are subset to every character the page
shows, under a family name of their own, with their licence."""

import base64
import io
import json
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest

from fontTools.ttLib import TTFont

import page_browser

MOST_BYTES = 300_000
FONT_LICENCE = pathlib.Path("/usr/share/doc/fonts-dejavu-core/copyright")
MATHS_LICENCE = pathlib.Path(__file__).parents[2] / "src" / "maths" / "musl" / "COPYRIGHT"


def policy(page):
    """The page's Content-Security-Policy: {directive: [sources]}."""
    content = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', page).group(1)
    return {name: sources for name, *sources in
            (part.split() for part in content.split(";") if part.strip())}


class OneFile(page_browser.BrowserTest):
    @classmethod
    def setUpClass(cls):
        cls.page = (page_browser.WEB_DIR / "index.html").read_text(encoding="utf-8")
        super().setUpClass()

    def test_alone_in_an_empty_folder(self):
        self.assertLessEqual((page_browser.WEB_DIR / "index.html").stat().st_size, MOST_BYTES)
        files = page_browser.export("--seed=7")
        with tempfile.TemporaryDirectory() as folder:
            alone = pathlib.Path(folder, "spectrum.html")
            shutil.copyfile(page_browser.WEB_DIR / "index.html", alone)
            self.driver.get_log("performance")
            self.driver.get_log("browser")
            page_browser.open_page(self.driver, url=alone.as_uri() + "?seed=7")
            result = page_browser.compare_with_png(self.driver, files["png"],
                                                   page_browser.glyph_boxes(files["svg"]))
            self.assertLessEqual(len(result["outside"]), 60, result["outside"][:10])
            self.assertLessEqual(result["inside"], 40)
            requested = [json.loads(e["message"])["message"]["params"]["request"]["url"]
                         for e in self.driver.get_log("performance")
                         if '"Network.requestWillBeSent"' in e["message"]]
            self.assertEqual([url for url in requested if not url.startswith("data:")],
                             [alone.as_uri() + "?seed=7"])
            self.assertFalse(self.driver.execute_script(
                "return Boolean(navigator.serviceWorker && navigator.serviceWorker.controller)"))
            self.assertEqual([e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"], [])

    def test_policy_as_strict_as_before(self):
        sources = policy(self.page)
        self.assertEqual(sources.pop("default-src"), ["'self'"])
        script = sources.pop("script-src")
        self.assertEqual(script[-1], "'wasm-unsafe-eval'")
        style = sources.pop("style-src")
        for hashed in (script[:-1], style):
            self.assertTrue(hashed)
            self.assertTrue(all(re.fullmatch(r"'sha256-[A-Za-z0-9+/]{43}='", s) for s in hashed),
                            hashed)
        self.assertEqual(sources, {"font-src": ["data:"], "worker-src": ["'self'"],
                                   "object-src": ["'none'"], "base-uri": ["'none'"],
                                   "form-action": ["'none'"]})
        # Its markup loads nothing and runs nothing but the two blocks.
        markup = re.sub(r"(?s)<(script|style)>.*?</\1>", "", self.page)
        self.assertNotRegex(markup, r"\ssrc=|<link|\son[a-z]+=|style=")
        self.assertEqual(len(re.findall(r"<script>", self.page)), 1)

    def fonts(self):
        return [TTFont(io.BytesIO(base64.b64decode(data))) for data in
                re.findall(r'url\("data:font/woff2;base64,([A-Za-z0-9+/=]+)"\)', self.page)]

    def test_fonts_subset_renamed_and_licensed(self):
        fonts = self.fonts()
        self.assertEqual(len(fonts), 2)
        # Every character of every text the page draws or shows in them: the
        # panel, the plot's labels and peak texts of a few pages, and the
        # help and about boxes.
        shown = set()
        for arguments in (("--seed=7",), ("--seed=1", "--dynamic", "--auto-scale"),
                          ("--amplitude=100", "--noise=-120", "--bandwidth=1")):
            for text, *_ in page_browser.svg_texts(page_browser.export(*arguments)["svg"]):
                shown.update(text)
        page_browser.open_page(self.driver, "?seed=7")
        for script in ("_orvane_help_text", "_orvane_about_text"):
            shown.update(self.driver.execute_script(
                f"const p = window.orvanePage.program; return p.UTF8ToString(p.{script}())"))
        shown.discard("\n")
        for font in fonts:
            names = {record.nameID: record.toUnicode() for record in font["name"].names}
            with self.subTest(font=names[4]):
                self.assertEqual(font.flavor, "woff2")
                self.assertEqual(names[1], "Orvane Mono")
                # The licence asks a changed font to be named otherwise.
                for name_id in (1, 3, 4, 6):
                    self.assertNotRegex(names[name_id], "DejaVu Sans Mono$|Bitstream|Vera")
                self.assertIn("Bitstream", names[0])
                self.assertIn("Bitstream Vera Fonts Copyright", names[13])
                missing = sorted(c for c in shown if ord(c) not in font.getBestCmap())
                self.assertEqual(missing, [])
                self.assertLess(len(font.getGlyphOrder()), 200)
        # The licence comes with them, readable, inside the page.
        for line in FONT_LICENCE.read_text().splitlines():
            if line.strip(" .") and not line.startswith(("Format:", "Files:")):
                self.assertIn(line.strip(), self.page)

    def test_maths_licence_inside(self):
        """The WebAssembly holds musl's maths: its terms, whole, come before the program."""
        script = re.search(r"(?s)<script>(.*?)</script>", self.page).group(1)
        terms = [line.strip() for line in MATHS_LICENCE.read_text(encoding="utf-8").splitlines()]
        held = [line.removeprefix("//").strip() for line in script.splitlines()[2:len(terms) + 2]]
        self.assertEqual(held, terms)

    def test_build_says_where_the_page_is(self):
        run = subprocess.run([str(pathlib.Path(__file__).parents[2] / "scripts" / "build-web.sh")],
                             capture_output=True, text=True, check=True)
        size = (page_browser.WEB_DIR / "index.html").stat().st_size
        self.assertIn(str(page_browser.WEB_DIR / "index.html"), run.stdout)
        self.assertIn(f"({size // 1000} kB, one file)", run.stdout)
        self.assertIn("Open it in a browser", run.stdout)


if __name__ == "__main__":
    unittest.main()
