#!/usr/bin/env python3
"""Writes the real program's figures into the measured section of
docs/performance.md, with the date, the commit and the machine: what
scripts/bench.sh --record does after a run.

Usage: record_performance.py PAGE FIGURES_FILE --commit COMMIT

Only the lines between the section's two markers are replaced; every other
byte of the page stays as it was. A page without both markers, in order, is
left alone and the script fails.
"""

import argparse
import datetime
import os
import pathlib
import sys
import tempfile

BEGIN_MARKER = b"<!-- Written by scripts/bench.sh --record"
END_MARKER = b"<!-- end of measured figures -->"


class MarkerError(Exception):
    pass


def measured_line(when, commit, cores, load):
    """The line above the figures: when (UTC), where and on what they were measured."""
    return (f"Measured {when:%Y-%m-%d %H:%M} UTC at commit {commit}, on {cores} cores "
            f"(load {load}), by `scripts/bench.sh --record`:")


def section(heading, figures):
    """The heading and the figures as a code block, as the page shows them."""
    return f"{heading}\n\n```\n{figures.rstrip(chr(10))}\n```\n"


def replace_section(page, new_section):
    """The page's bytes with the lines between the markers replaced by new_section."""
    begin = page.find(BEGIN_MARKER)
    if begin < 0:
        raise MarkerError(f"no line starting {BEGIN_MARKER.decode()}")
    begin_line_end = page.find(b"\n", begin)
    end = page.find(END_MARKER, begin)
    if begin_line_end < 0 or end < 0 or end < begin_line_end:
        raise MarkerError(f"no {END_MARKER.decode()} on a line after the first marker")
    return page[:begin_line_end + 1] + new_section.encode("utf-8") + page[end:]


def write_beside(path, content):
    """Writes content beside path and renames it into place, keeping the page's mode."""
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=f".{path.name}.")
    try:
        with os.fdopen(handle, "wb") as file:
            file.write(content)
        os.chmod(temporary, path.stat().st_mode & 0o7777)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("figures", type=pathlib.Path)
    parser.add_argument("--commit", required=True, help="the commit the figures were measured at")
    options = parser.parse_args(arguments)

    heading = measured_line(datetime.datetime.now(datetime.timezone.utc), options.commit,
                            len(os.sched_getaffinity(0)),
                            " ".join(f"{load:.2f}" for load in os.getloadavg()))
    try:
        figures = options.figures.read_text(encoding="utf-8")
        write_beside(options.page, replace_section(options.page.read_bytes(), section(heading, figures)))
    except (OSError, MarkerError) as error:
        print(f"record_performance.py: cannot record into {options.page}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
