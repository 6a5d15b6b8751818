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


class ArchitecturePaths(unittest.TestCase):
    def run_check(self, document_text):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        root = pathlib.Path(scratch.name)
        for name in TREE:
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text("")
        document = root / "docs" / "ARCHITECTURE.md"
        document.write_text(document_text)
        return subprocess.run([sys.executable, SCRIPT, root, document], capture_output=True,
                              text=True)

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

    def test_refuses_a_document_that_names_no_path(self):
        run = self.run_check("# Architecture\n\n`renderPage` draws the page.\n")
        self.assertEqual(run.returncode, 1)
        self.assertIn("names no path at all", run.stdout)


if __name__ == "__main__":
    unittest.main()
