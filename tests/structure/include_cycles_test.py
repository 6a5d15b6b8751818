"""include_cycles.py on small made-up source trees: it finds a cycle between
folders and between files and names the lines that make it, keeps a
library's platform folders in the library, looks beside the including file
first, and refuses an include it cannot place."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().with_name("include_cycles.py")

TWO_LAYERS_IN_A_CYCLE = {
    "render/page.cpp": '#include "page.h"\n#include "speed.h"\n',
    "render/page.h": "",
    "render/cairo/speed.h": '#pragma once\n#include "drawers.h"\n',
    "render/drawers.h": "",
}
PLATFORM_FOLDERS = {
    "picture/format.h": '#include "clip.h"\n',
    "picture/base.h": "",
    "picture/gtk/clip.h": '#include "base.h"\n',
    "picture/msw/clip.h": '#include "base.h"\n',
    "picture/gtk/pdf.cpp": '#include "format.h"\n#include "page.h"\n',
    "page/page.h": "",
}
HEADERS_IN_A_CYCLE = {
    "model/a.h": '#include "b.h"\n',
    "model/b.h": '  #  include "a.h"  // spaces as the preprocessor allows\n',
}
SAME_NAME_BESIDE = {
    "app/main.cpp": '#include "util.h"\n#include "version.h"\n',
    "app/util.h": "",
    "app/version.h.in": "",  # made by the build as version.h
    "cli/util.h": '#include "app_api.h"\n',
    "app/app_api.h": "",
}


class IncludeCycles(unittest.TestCase):
    def check(self, files, between):
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch, "src")
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            return subprocess.run([sys.executable, SCRIPT, root, "--between", between],
                                  capture_output=True, text=True)

    def test_cycles(self):
        cases = [
            ("two folders", TWO_LAYERS_IN_A_CYCLE, "folders", 1,
             ["Include cycle between folders: src/render -> src/render/cairo -> src/render",
              '  src/render/page.cpp includes "speed.h"', '  src/render/cairo/speed.h includes "drawers.h"']),
            ("two folders, no cycle of files", TWO_LAYERS_IN_A_CYCLE, "files", 0, []),
            ("platform folders in their library", PLATFORM_FOLDERS, "folders", 0, []),
            ("two headers", HEADERS_IN_A_CYCLE, "files", 1,
             ["Include cycle between files: src/model/a.h -> src/model/b.h -> src/model/a.h"]),
            ("two headers of one folder", HEADERS_IN_A_CYCLE, "folders", 0, []),
            ("the header beside the including file first", SAME_NAME_BESIDE, "folders", 0, []),
        ]
        for title, files, between, status, lines in cases:
            with self.subTest(title):
                run = self.check(files, between)
                self.assertEqual(run.returncode, status, run.stdout + run.stderr)
                for line in lines:
                    self.assertIn(line, run.stdout.splitlines())

    def test_refuses_an_include_it_cannot_place(self):
        cases = [
            ("no such file", {"model/a.cpp": '#include "gone.h"\n'}, '"gone.h", which is no file'),
            ("one name in two libraries", {"page/a.cpp": '#include "util.h"\n', "app/util.h": "",
                                           "cli/util.h": ""}, '"util.h", which is a file in several folders'),
        ]
        for title, files, message in cases:
            with self.subTest(title):
                run = self.check(files, "folders")
                self.assertEqual(run.returncode, 2, run.stdout)
                self.assertIn(message, run.stderr)


if __name__ == "__main__":
    unittest.main()
