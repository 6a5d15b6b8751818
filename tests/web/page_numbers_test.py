"""A seeded page's numbers in the browser: the trace CSV its File menu
saves, byte for byte what the Linux program's --trace=csv writes for the
same seed and state, one pass and 85."""

import pathlib
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By

import page_browser

# The page's address and the command line that give the same page.
STATES = [
    ("?seed=7", ["--seed=7"]),
    ("?seed=12345&dynamic", ["--seed=12345", "--dynamic"]),
]


def first_difference(saved, wanted):
    """Where two texts first differ, as (line number, line, line), and how
    many of their lines differ."""
    saved_lines, wanted_lines = saved.splitlines(), wanted.splitlines()
    differing = [(number, got, want) for number, (got, want)
                 in enumerate(zip(saved_lines, wanted_lines), start=1) if got != want]
    if len(saved_lines) != len(wanted_lines):
        differing.append((min(len(saved_lines), len(wanted_lines)) + 1,
                          f"{len(saved_lines)} lines", f"{len(wanted_lines)} lines"))
    return differing[0], len(differing)


class PageNumbers(page_browser.BrowserTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.downloads = tempfile.TemporaryDirectory()
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads.name})

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.downloads.cleanup()

    def saved_trace(self, query):
        """The trace CSV the page at `query` saves from its File menu."""
        page_browser.open_page(self.driver, query)
        path = pathlib.Path(self.downloads.name, "orvane-trace.csv")
        path.unlink(missing_ok=True)
        save = next(c for c in page_browser.command_table(self.driver) if c["action"] == "save-trace")
        self.driver.find_element(
            By.XPATH, f"//div[@role='menubar']//button[.='{save['menu']}']").click()
        self.driver.find_element(By.XPATH, f"//div[@role='menu'][@aria-label='{save['menu']}']"
                                           f"/div[span[1]='{save['label']}']").click()
        # The browser writes the download under another name and renames it
        # when it is whole.
        deadline = time.monotonic() + 120
        while not path.exists():
            self.assertLess(time.monotonic(), deadline, f"no {path.name} saved from {query}")
            time.sleep(0.1)
        return path.read_bytes()

    def test_saved_trace_is_the_command_lines(self):
        for query, arguments in STATES:
            with self.subTest(query=query):
                wanted = subprocess.run([page_browser.PROGRAM, *arguments, "--trace=csv"],
                                        capture_output=True, check=True).stdout
                saved = self.saved_trace(query)
                if saved != wanted:
                    (line, got, want), count = first_difference(saved.decode(), wanted.decode())
                    self.fail(f"{query}: {count} lines differ from {' '.join(arguments)} "
                              f"--trace=csv; the first, line {line}: {got!r} against {want!r}")


if __name__ == "__main__":
    unittest.main()
