#!/usr/bin/env python3
"""The end of scripts/test.sh: every failed test of every pass, the skipped
ones, and one line "Summary: N passed, N failed" (", N skipped" when any
were), read from the JUnit files that CTest wrote (ctest --output-junit).

Usage: test_summary.py TITLE STATUS JUNIT_FILE [TITLE STATUS JUNIT_FILE ...]
  one triple per pass: its title, CTest's exit status, and its JUnit file
  (which CTest does not write when it cannot start).
Exits 1 when any test failed, 0 otherwise.

CTest's JUnit file marks every test it did not run as "notrun" with a
<skipped> element, and counts them all in its "skipped" attribute. Only a
test that skipped itself (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION) or is
disabled is a skip; one that could not start (no executable, a required file
missing, a fixture that failed) is a failure, as CTest's own summary has it.
The counts come from the test cases, not from the suite's attributes.
"""

import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field

SKIP_REASONS = ("SKIP_RETURN_CODE", "SKIP_REGULAR_EXPRESSION")


@dataclass
class Results:
    passed: int = 0
    failed: list = field(default_factory=list)  # "pass title: test (why)"
    skipped: list = field(default_factory=list)


def message(case, tag):
    """The message of the case's <skipped> or <failure> element; empty without one."""
    element = case.find(tag)
    return "" if element is None else element.get("message", "")


def add_pass(results, title, status, junit_path):
    """Adds one pass's tests to the results."""
    try:
        cases = ElementTree.parse(junit_path).getroot().iter("testcase")
    except (OSError, ElementTree.ParseError) as error:
        results.failed.append(f"{title}: CTest did not run (status {status}; {error})")
        return
    failed_before = len(results.failed)
    for case in cases:
        name, outcome = case.get("name"), case.get("status")
        if outcome == "run":
            results.passed += 1
        elif outcome == "disabled":
            results.skipped.append(f"{title}: {name} (disabled)")
        elif outcome == "notrun":
            reason = message(case, "skipped")
            entry = f"{title}: {name} ({reason or 'not run'})"
            (results.skipped if reason.startswith(SKIP_REASONS) else results.failed).append(entry)
        else:
            why = message(case, "failure")  # empty for a plain failure or a timeout
            results.failed.append(f"{title}: {name}" + (f" ({why})" if why else ""))
    if status != 0 and len(results.failed) == failed_before:
        # CTest failed without a failed test: a bad label expression, a
        # preset it could not read.
        results.failed.append(f"{title}: CTest ended with status {status}")


def report(results):
    lines = []
    if results.failed:
        lines += ["Every test that failed:"] + [f"  {entry}" for entry in results.failed]
    if results.skipped:
        lines += ["Skipped (not failures):"] + [f"  {entry}" for entry in results.skipped]
    summary = f"Summary: {results.passed} passed, {len(results.failed)} failed"
    if results.skipped:
        summary += f", {len(results.skipped)} skipped"
    return lines + [summary]


def main(arguments):
    if not arguments or len(arguments) % 3:
        print("usage: test_summary.py TITLE STATUS JUNIT_FILE [TITLE STATUS JUNIT_FILE ...]",
              file=sys.stderr)
        return 2
    results = Results()
    for index in range(0, len(arguments), 3):
        title, status, junit_path = arguments[index:index + 3]
        add_pass(results, title, int(status), junit_path)
    print("\n".join(report(results)))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
