#!/usr/bin/env python3
"""What the docs say of the program's numbers, against the program: the
shell blocks of docs/command-line.md run as written (the built program as
`orvane`, no display), and the figures its text gives beside them are what
they print; the markers stand where docs/reading-the-page.md says, on the
highest of the points' last samples; the start noise density each document
gives is the program's; and the bandwidth the keys' drift reaches is the
man page's, whose note a unit test holds to the model.

Usage: statements_in_docs.py SOURCE_DIR ORVANE ORVANE_MAN_PAGE
"""

import csv
import io
import json
import math
import os
import pathlib
import re
import subprocess
import sys
import tempfile

SHELL_FENCE = re.compile(r"^```(?:sh|bash|shell)\s*\n(.*?)^```\s*$", re.S | re.M)


class Statements:
    def __init__(self, source, orvane, man_page_tool, work):
        self.source, self.work = source, work
        self.man_page_tool = man_page_tool
        (work / "bin").mkdir()
        (work / "bin" / "orvane").symlink_to(orvane)
        self.environment = dict(os.environ, PATH=f"{work / 'bin'}:{os.environ['PATH']}")
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.environment.pop(name, None)
        self.failures = []
        self.texts = {}

    def text(self, document):
        if document not in self.texts:
            self.texts[document] = (self.source / document).read_text(encoding="utf-8")
        return self.texts[document]

    def said(self, document, pattern):
        """The groups of the pattern in the document, its spaces any white space."""
        found = re.search(pattern.replace(" ", r"\s+"), self.text(document), re.S)
        if found is None:
            raise AssertionError(f"{document} no longer says: {pattern}")
        return found.groups()

    def orvane(self, *arguments):
        return subprocess.run(["orvane", *arguments], env=self.environment, cwd=self.work,
                              check=True, capture_output=True, text=True).stdout

    def expect(self, what, condition):
        if not condition:
            self.failures.append(what)

    def run_blocks(self, document):
        """Every shell block of the document as written, by its first line: what it printed."""
        printed = {}
        for block in SHELL_FENCE.findall(self.text(document)):
            run = subprocess.run(["bash", "-euo", "pipefail", "-c", block], env=self.environment,
                                 cwd=self.work, capture_output=True, text=True)
            first_line = block.splitlines()[0]
            if run.returncode != 0:
                raise AssertionError(f"{document}, {first_line}: status {run.returncode}\n"
                                     f"{run.stderr}")
            printed[first_line] = run.stdout
        return printed


def printed_by(printed, first_line):
    if first_line not in printed:
        raise AssertionError(f"docs/command-line.md has no block starting: {first_line}")
    return printed[first_line]


def trace_tables(text):
    samples, markers = (list(csv.DictReader(io.StringIO(table)))
                        for table in text.split("\n\n\n"))
    return samples, markers


def level(row):
    return float(row["level [dBm]"])


def check_plot(s):
    """The gnuplot example leaves its plot."""
    plot = s.work / "trace.png"
    s.expect("the gnuplot example left no PNG",
             plot.exists() and plot.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n")


def check_marker_example(s, printed):
    """The loud page of docs/command-line.md: marker 1 below the highest sample."""
    lines = printed_by(printed,
                       "# marker 1 against the trace's highest sample and the highest last sample")
    read = {}
    for line in lines.splitlines():
        name, level_text, offset_text = re.fullmatch(
            r"(.+): (-?[0-9.]+) dBm at (-?[0-9.]+) MHz", line).groups()
        read[name] = (level_text, offset_text)
    marker, marker_offset, highest, highest_offset = s.said(
        "docs/command-line.md",
        r"marker 1 reads (-[0-9.]+) dBm at (-?[0-9.]+) MHz, where the trace's highest sample "
        r"is (-[0-9.]+) dBm at (-?[0-9.]+) MHz")
    s.expect(f"the example's marker 1 is {read['marker 1']}, the text says "
             f"{(marker, marker_offset)}", read["marker 1"] == (marker, marker_offset))
    s.expect(f"the example's highest sample is {read['highest sample']}, the text says "
             f"{(highest, highest_offset)}", read["highest sample"] == (highest, highest_offset))


def check_marker_rule(s):
    """Markers 1 and 4 on the highest of the points' last samples, over every pass."""
    for arguments in (["--seed", "4", "--amplitude", "0.316", "--noise", "-130"],
                      ["--seed", "9", "--dynamic"]):
        samples, markers = trace_tables(s.orvane(*arguments, "--trace=csv"))
        last = [row for row in samples if row["sample"] == "14"]
        ranges = {"peak": last,
                  "left side lobe": [row for row in last if float(row["offset [MHz]"]) < -10]}
        for marker in markers:
            if marker["name"] in ranges:
                highest = max(ranges[marker["name"]], key=level)
                s.expect(f"{' '.join(arguments)}: the {marker['name']} marker reads "
                         f"{level(marker)} at {marker['offset [MHz]']} MHz, the highest last "
                         f"sample {level(highest)} at {highest['offset [MHz]']} MHz",
                         (level(marker), marker["offset [MHz]"]) ==
                         (level(highest), highest["offset [MHz]"]))


def check_start_noise(s):
    """The start noise density each document gives: as --help prints it (to five figures,
    which the unit tests hold to the start), and the program's in watts."""
    start = json.loads(s.orvane("--figures"))["settings"]["No [dBm/Hz]"]
    helped = re.search(r"--noise=\S+\s.*?\(start (-[0-9.]+)\)", s.orvane("--help"), re.S)
    said_as = r"([0-9.e-]+) W/Hz, (-[0-9.]+) dBm/Hz"
    for document, pattern in (("docs/reading-the-page.md", "a noise density No of " + said_as),
                              ("docs/command-line.md", "The noise density starts at " + said_as)):
        watts, dbm = s.said(document, pattern)
        s.expect(f"{document} gives the start noise as {dbm} dBm/Hz, --help as "
                 f"{helped and helped.group(1)}", helped and dbm == helped.group(1))
        s.expect(f"{document} gives the start noise as {watts} W/Hz, the program {start} dBm/Hz",
                 math.isclose(10 * math.log10(float(watts)) + 30, start, abs_tol=1e-6))


def check_drift(s, printed):
    """The keys' drift: the bandwidth reached is the man page's, and the band shares are what
    the example prints."""
    reached, given, keys_share, typed_share = s.said(
        "docs/command-line.md",
        r"nine steps down from 10 MHz give ([0-9.]+) MHz.*?as `--bandwidth ([0-9.]+)` does: "
        r"P\(\+-B/2\)/Ptot (-[0-9.]+) dB against (-[0-9.]+) dB")
    subprocess.run([s.man_page_tool, "0", s.work / "orvane.1"], check=True)
    man = (s.work / "orvane.1").read_text().replace("\\-", "-")
    in_man = re.search(r"nine steps down from 10 MHz give ([0-9.]+) MHz", man)
    s.expect(f"the bandwidth nine steps reach is {reached} MHz here, "
             f"{in_man and in_man.group(1)} in the man page", in_man and in_man.group(1) == reached)
    s.expect(f"the example's option is not the {given} MHz of the text", given == reached)

    block = "# P(+-B/2)/Ptot in dB where nine key steps land, and for --bandwidth 5"
    shares = [line for line in printed_by(printed, block).splitlines()
              if not line.startswith("P(")]
    s.expect(f"the example prints {shares}", len(shares) == 2)
    if len(shares) == 2:
        for said, value in zip((keys_share, typed_share), shares):
            s.expect(f"the text says {said} dB, the example prints {value}",
                     said == f"{float(value):.3f}")


def main(arguments):
    if len(arguments) != 3:
        print(__doc__.split("\n\n")[-1].strip(), file=sys.stderr)
        return 2
    source = pathlib.Path(arguments[0]).resolve()
    with tempfile.TemporaryDirectory() as scratch:
        s = Statements(source, pathlib.Path(arguments[1]).resolve(), arguments[2],
                       pathlib.Path(scratch))
        try:
            printed = s.run_blocks("docs/command-line.md")
            check_plot(s)
            check_marker_example(s, printed)
            check_marker_rule(s)
            check_start_noise(s)
            check_drift(s, printed)
        except (AssertionError, AttributeError, KeyError, subprocess.CalledProcessError) as failure:
            s.failures.append(f"{type(failure).__name__}: {failure}")
    for failure in s.failures:
        print(f"FAIL: {failure}")
    if s.failures:
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
