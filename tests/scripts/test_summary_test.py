"""scripts/test_summary.py counts each pass's tests from CTest's JUnit file:
a test that could not start is a failure although the file marks it skipped,
a test that skipped itself is neither passed nor failed, and a pass whose
CTest failed on its own is not lost."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "test_summary.py"

# The shapes CTest 3.25 writes (ctest --output-junit), one case of each.
PASSED = '<testcase name="model.ok" status="run"><system-out/></testcase>'
FAILED = '<testcase name="page.bad" status="fail"><failure message=""/></testcase>'
SKIPPED = ('<testcase name="style.clang_format" status="notrun">'
           '<skipped message="SKIP_RETURN_CODE=77"/></testcase>')
SKIPPED_BY_OUTPUT = ('<testcase name="e2e.paste" status="notrun">'
                     '<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/></testcase>')
NO_EXECUTABLE = ('<testcase name="cli.gone" status="notrun">'
                 '<skipped message="Unable to find executable"/></testcase>')
FIXTURE_FAILED = ('<testcase name="e2e.after_setup" status="notrun">'
                  '<skipped message="Fixture dependency failed"/></testcase>')
DISABLED = '<testcase name="app.off" status="disabled"><system-out>Disabled</system-out></testcase>'
ESCAPED = '<testcase name="odd &lt;name&gt; &amp; more" status="fail"><failure message=""/></testcase>'


def suite(*cases):
    # The suite's own counts are wrong on purpose: they must not be read.
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="x" tests="99" failures="0" '
            f'skipped="0" disabled="0">{"".join(cases)}</testsuite>')


class TestSummary(unittest.TestCase):
    def run_summary(self, passes):
        """passes: (title, CTest status, JUnit text or None for no file)."""
        with tempfile.TemporaryDirectory() as scratch:
            arguments = []
            for index, (title, status, junit) in enumerate(passes):
                path = pathlib.Path(scratch, f"pass-{index}.xml")
                if junit is not None:
                    path.write_text(junit)
                arguments += [title, str(status), str(path)]
            return subprocess.run([sys.executable, SCRIPT, *arguments], capture_output=True, text=True)

    def test_counts_and_lists(self):
        cases = [
            ("every kind of result in one pass",
             [("Normal", 8, suite(PASSED, PASSED, FAILED, SKIPPED, SKIPPED_BY_OUTPUT, NO_EXECUTABLE,
                                  FIXTURE_FAILED, DISABLED))],
             1, "Summary: 2 passed, 3 failed, 3 skipped",
             ["  Normal: page.bad", "  Normal: cli.gone (Unable to find executable)",
              "  Normal: e2e.after_setup (Fixture dependency failed)",
              "  Normal: style.clang_format (SKIP_RETURN_CODE=77)", "  Normal: app.off (disabled)"]),
            ("skips alone do not fail the run",
             [("Quick", 0, suite(PASSED, SKIPPED))], 0, "Summary: 1 passed, 0 failed, 1 skipped",
             ["Skipped (not failures):"]),
            ("passes add up; a failing pass does not hide the next",
             [("First", 8, suite(FAILED)), ("Second", 0, suite(PASSED, PASSED))], 1,
             "Summary: 2 passed, 1 failed", ["Every test that failed:", "  First: page.bad"]),
            ("a pass whose CTest never started",
             [("Sanitizers", 1, None), ("Plain", 0, suite(PASSED))], 1, "Summary: 1 passed, 1 failed",
             ["  Sanitizers: CTest did not run (status 1;"]),
            ("a pass whose CTest failed with no failed test",
             [("Fresh", 8, suite(PASSED))], 1, "Summary: 1 passed, 1 failed",
             ["  Fresh: CTest ended with status 8"]),
            ("names as the test has them",
             [("Normal", 8, suite(ESCAPED))], 1, "Summary: 0 passed, 1 failed",
             ["  Normal: odd <name> & more"]),
            ("no test in a pass", [("Windows", 0, suite())], 0, "Summary: 0 passed, 0 failed", []),
        ]
        for title, passes, status, summary, lines in cases:
            with self.subTest(title):
                run = self.run_summary(passes)
                printed = run.stdout.splitlines()
                self.assertEqual(run.returncode, status, run.stdout + run.stderr)
                self.assertEqual(printed[-1], summary)
                for line in lines:
                    self.assertTrue(any(p.startswith(line) for p in printed), f"{line!r} in {printed}")
                if status == 0:
                    self.assertNotIn("Every test that failed:", printed)

    def test_refuses_arguments_not_in_threes(self):
        run = subprocess.run([sys.executable, SCRIPT, "Normal", "0"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn("usage:", run.stderr)


if __name__ == "__main__":
    unittest.main()
