#!/usr/bin/env python3
"""Whether a PNG of the page is the page in a screenshot of the window:
found at some place in the screenshot with every pixel within TOLERANCE
levels in each channel. The window draws on the X server, whose rasteriser
shades the trace's and the frame's antialiased edges a few levels apart
from the PNG's (at most 33 measured, in about 1,600 pixels of 610,000);
another drawing, with other noise, puts its trace elsewhere, 255 levels
apart.

Usage: screen_page.py SCREENSHOT.png PAGE.png

Prints where it was found and how many pixels differ at all; exits 1 with
the nearest place otherwise.
"""
import re
import subprocess
import sys

TOLERANCE = 48


def pixels(image):
    data = subprocess.run(["convert", image, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    return int(fields[1]), int(fields[2]), data[fields.end():]


def main():
    sw, sh, screen = pixels(sys.argv[1])
    pw, ph, page = pixels(sys.argv[2])
    if pw > sw or ph > sh:
        print(f"FAIL: the page ({pw} x {ph}) is larger than the screenshot ({sw} x {sh})")
        return 1

    def far_apart(left, top, y, limit):
        """How many channels of row y lie more than TOLERANCE apart, up to limit."""
        a = screen[((top + y) * sw + left) * 3:((top + y) * sw + left + pw) * 3]
        b = page[y * pw * 3:(y + 1) * pw * 3]
        count = 0
        for i in range(len(b)):
            if abs(a[i] - b[i]) > TOLERANCE:
                count += 1
                if count >= limit:
                    break
        return count

    # A place must agree on three rows before the whole page is compared.
    probes = (ph // 4, ph // 2, 3 * ph // 4)
    nearest = None
    for top in range(sh - ph + 1):
        for left in range(sw - pw + 1):
            if any(far_apart(left, top, y, 1) for y in probes):
                continue
            apart = sum(far_apart(left, top, y, pw * 3) for y in range(ph))
            if apart == 0:
                differing = sum(1 for y in range(ph) for x in range(pw)
                                if screen[((top + y) * sw + left + x) * 3:((top + y) * sw + left + x) * 3 + 3]
                                != page[(y * pw + x) * 3:(y * pw + x) * 3 + 3])
                print(f"the page ({pw} x {ph}) is the screenshot's at ({left}, {top}): every pixel "
                      f"within {TOLERANCE} levels, {differing} not equal")
                return 0
            if nearest is None or apart < nearest[0]:
                nearest = (apart, left, top)
    print(f"FAIL: the page ({pw} x {ph}) is nowhere in the screenshot within {TOLERANCE} levels; "
          f"nearest (channels apart, left, top): {nearest}")
    return 1


sys.exit(main())
