"""architecture_paths.py on a small made-up tree: every kind of path a
document names is found where it exists and reported where it does not,
and names in backticks that are no paths are left alone."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().with_name("architecture_paths.py")

TREE = ["src/render/page_renderer.cpp", "src/page/panel_layout.cpp", "src/page/panel_layout.h",
        "src/picture/gtk/pdf_format.cpp", "tests/model/CMakeLists.txt", "docs/testing.md"]

# Each line of the document, and whether the script must report it (None: it names no path).
LINES = [
    ("`render/page_renderer.cpp` relative to src/", False),
    ("`render/page_render.cpp`, the same renamed", True),
    ("`src/page`, a folder from the root", False),
    ("`tests/model`", False),
    ("`page/*_layout`, the files of a stem", False),
    ("`page/*_drawing`, a stem no file has", True),
    ("`gtk/`, a platform folder of some layer", False),
    ("`cocoa/`, one that no layer has", True),
    ("`page_renderer.cpp` anywhere", False),
    ("`page_renderers.cpp` nowhere", True),
    ("[testing](testing.md), a link beside the document", False),
    ("[gone](gone.md)", True),
    ("[web](https://orvane.invalid/docs/a.md) [here](#layers)", None),
    ("`renderPage` `orvane_render` `ID_AMPLITUDE_UP` `wxDC::DrawLine()` `a b/c` `ORVANE_X=OFF`", None),
]

# The same with --rooted, as for the README and the other docs: only names
# from the top of the sources count, besides the links.
ROOTED_LINES = [
    ("`src/render/page_renderer.cpp`", False),
    ("`src/render/msw/page_renderer.cpp`, moved away", True),
    ("`tests/model/`, a folder from the top", False),
    ("`docs/`", False),
    ("`tests/cocoa/`", True),
    ("[testing](testing.md)", False),
    ("[gone](gone.md#anchor)", True),
    ("`render/page_render.cpp` `page_renderers.cpp` `build/page.png` `image/png` `S/N`", None),
]


def lines_of(table, keep=lambda missing: True):
    return "".join(f"{text}\n" for text, missing in table if keep(missing))


class ArchitecturePaths(unittest.TestCase):
    def run_check(self, document_text, *options):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        root = pathlib.Path(scratch.name)
        for name in TREE:
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text("")
        document = root / "docs" / "ARCHITECTURE.md"
        document.write_text(document_text)
        # A folder given stands for its documents: here docs/, with the one.
        target = root / "docs" if options else document
        return subprocess.run([sys.executable, SCRIPT, *options, root, target],
                              capture_output=True, text=True)

    def reported_lines(self, run):
        return {int(line.split(":")[1]) for line in run.stdout.splitlines()
                if "is no file or folder" in line}

    def test_reports_exactly_the_missing_paths(self):
        run = self.run_check("".join(f"{text}\n" for text, _ in LINES))
        reported = {int(line.split(":")[1]) for line in run.stdout.splitlines()
                    if "is no file or folder" in line}
        expected = {number for number, (_, missing) in enumerate(LINES, start=1) if missing}
        self.assertEqual(run.returncode, 1)
        self.assertEqual(reported, expected, run.stdout)
        paths = sum(1 for _, missing in LINES if missing is not None)
        self.assertIn(f"ARCHITECTURE.md: {paths} paths, {len(expected)} not found", run.stdout)

    def test_passes_a_document_whose_paths_all_exist(self):
        run = self.run_check("".join(f"{text}\n" for text, missing in LINES if missing is False))
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_rooted_reports_exactly_the_missing_paths_from_the_top(self):
        run = self.run_check(lines_of(ROOTED_LINES), "--rooted")
        expected = {number for number, (_, missing) in enumerate(ROOTED_LINES, start=1)
                    if missing}
        self.assertEqual(run.returncode, 1)
        self.assertEqual(self.reported_lines(run), expected, run.stdout)
        paths = sum(1 for _, missing in ROOTED_LINES if missing is not None)
        self.assertIn(f"ARCHITECTURE.md: {paths} paths, {len(expected)} not found", run.stdout)

    def test_rooted_passes_documents_whose_paths_all_exist_or_that_name_none(self):
        for text in (lines_of(ROOTED_LINES, lambda missing: missing is False),
                     "# Reading the page\n\n`S/N` is signal to noise.\n"):
            with self.subTest(text=text):
                run = self.run_check(text, "--rooted")
                self.assertEqual(run.returncode, 0, run.stdout)

    def test_refuses_a_document_that_names_no_path(self):
        run = self.run_check("# Architecture\n\n`renderPage` draws the page.\n")
        self.assertEqual(run.returncode, 1)
        self.assertIn("names no path at all", run.stdout)


if __name__ == "__main__":
    unittest.main()
