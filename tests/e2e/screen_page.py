#!/usr/bin/env python3
"""Whether a saved PNG of the page is, pixel for pixel, the page in a
screenshot of the window: found at some place in the screenshot with every
pixel equal.

Usage: screen_page.py SCREENSHOT.png PAGE.png

Prints where it was found; exits 1 with the nearest place and its count of
differing pixels otherwise.
"""
import re
import subprocess
import sys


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

    def page_row(y):
        return page[y * pw * 3:(y + 1) * pw * 3]

    def screen_row(x, y):
        return screen[(y * sw + x) * 3:(y * sw + x + pw) * 3]

    # Candidates agree on three rows; the place is then checked whole.
    probes = (ph // 4, ph // 2, 3 * ph // 4)
    nearest = None
    for top in range(sh - ph + 1):
        for left in range(sw - pw + 1):
            if not all(screen_row(left, top + y) == page_row(y) for y in probes):
                continue
            differing = sum(1 for y in range(ph) for x in range(pw)
                            if screen[((top + y) * sw + left + x) * 3:((top + y) * sw + left + x) * 3 + 3]
                            != page[(y * pw + x) * 3:(y * pw + x) * 3 + 3])
            if differing == 0:
                print(f"the page ({pw} x {ph}) is the screenshot's at ({left}, {top}), every pixel")
                return 0
            if nearest is None or differing < nearest[0]:
                nearest = (differing, left, top)
    print(f"FAIL: the page ({pw} x {ph}) is nowhere in the screenshot whole; nearest: {nearest}")
    return 1


sys.exit(main())
