"""scripts/record_performance.py puts the figures between the page's two
markers under a line saying when, at which commit and on what machine, and
leaves every other byte of the page as it was; a page without its markers
is refused and left alone."""

import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "record_performance.py"

BEGIN = "<!-- Written by scripts/bench.sh --record; do not edit by hand. -->\n"
END = "<!-- end of measured figures -->"
# Text around the block that a careless splice would change: a CRLF line,
# non-ASCII, an end marker quoted before the block, no final newline.
BEFORE = f"# Performance\r\n\nµs and {END} in prose.\n\n## Measured\n\n{BEGIN}".encode()
OLD_BLOCK = b"Measured long ago:\n\n```\nold figures\n```\n"
AFTER = f"{END}\n\n## Later\n\nThe end, without a newline".encode()

HEADING = re.compile(r"Measured \d{4}-\d\d-\d\d \d\d:\d\d UTC at commit (?P<commit>.+), on \d+ cores "
                     r"\(load \d+\.\d\d \d+\.\d\d \d+\.\d\d\), by `scripts/bench.sh --record`:")


class RecordPerformance(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.page = pathlib.Path(scratch.name, "performance.md")
        self.figures = pathlib.Path(scratch.name, "figures.txt")

    def record(self, figures, commit):
        self.figures.write_text(figures, encoding="utf-8")
        return subprocess.run([sys.executable, SCRIPT, self.page, self.figures, "--commit", commit],
                              capture_output=True, text=True)

    def test_replaces_the_block_alone(self):
        self.page.write_bytes(BEFORE + OLD_BLOCK + AFTER)
        self.page.chmod(0o640)
        for figures, commit in [("1 pass: ratio 0.165\n85 passes: ratio 0.011\n", "4ecefc5"),
                                ("1 pass: ratio 0.2 µ\n", "4ecefc5 with uncommitted changes")]:
            with self.subTest(commit):
                run = self.record(figures, commit)
                self.assertEqual(run.returncode, 0, run.stderr)
                page = self.page.read_bytes()
                self.assertTrue(page.startswith(BEFORE) and page.endswith(AFTER), page)
                block = page[len(BEFORE):-len(AFTER)].decode()
                heading, rest = block.split("\n", 1)
                self.assertEqual(HEADING.fullmatch(heading)["commit"], commit)
                self.assertEqual(rest, f"\n```\n{figures}```\n")
                self.assertEqual(self.page.stat().st_mode & 0o777, 0o640)
        self.assertEqual(sorted(os.listdir(self.page.parent)), ["figures.txt", "performance.md"])

    def test_refuses_a_page_without_its_markers(self):
        cases = [
            ("no first marker", b"# Performance\n" + OLD_BLOCK + AFTER),
            ("no end marker", BEFORE + OLD_BLOCK),
            ("end marker only before the block", AFTER + b"\n" + BEFORE + OLD_BLOCK),
        ]
        for title, text in cases:
            with self.subTest(title):
                self.page.write_bytes(text)
                run = self.record("figures\n", "4ecefc5")
                self.assertEqual(run.returncode, 1)
                self.assertIn(f"cannot record into {self.page}", run.stderr)
                self.assertEqual(self.page.read_bytes(), text)


if __name__ == "__main__":
    unittest.main()
