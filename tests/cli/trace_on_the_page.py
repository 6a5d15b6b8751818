#!/usr/bin/env python3
"""The trace --trace=csv wrote is what the page plots.

Usage: trace_on_the_page.py TRACE.csv FIGURES.json PAGE.svg PASSES
The samples' rows: PASSES passes of 1101 points of 15 samples, in order;
each point's model level is the noise-free signal's. The SVG shows the
last pass's trace alone (an earlier pass's trace lies under the next
pass's frame): every vertex of its one trace polyline (a path with style
fill:none) is the vertex of a sample of the last pass, placed by the page's
geometry; the markers stand where the samples put them.
"""
import csv
import json
import math
import re
import sys
from itertools import islice

POINTS, SAMPLES, CARRIER = 1101, 15, 810
DEGREE = 0.017453292519943295
LEFT_X, BOTTOM_Y, SPAN_X, SPAN_Y = 50, 620, 800, 480

trace_path, figures_path, svg_path, passes = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
figures = {(f["name"], f["unit"]): f["value"] for f in json.load(open(figures_path))["figures"]}
amplitude = figures[("A", "mV")] / 1000
top = figures[("Ref", "dBm")]
bottom = top - 60

with open(trace_path) as file:
    text = file.read()
samples_text, markers_text = text.split("\n\n\n")
rows = list(csv.reader(samples_text.splitlines()[1:]))
markers = list(csv.DictReader(markers_text.splitlines()))
assert len(rows) == passes * POINTS * SAMPLES, f"{len(rows)} sample rows, not {passes} x 16,515"


def power_to_dbm(watts):
    return 10 * math.log10(watts) + 30 if watts > 1e-15 else -120.0


def x_of(point):
    return LEFT_X + math.floor(point * SPAN_X / (POINTS - 1) + 0.5)


def y_offset_of(level):
    if not level > bottom:
        return 0
    return min(math.floor((level - top + 60) * 8 + 0.5), SPAN_Y)


vertices = [set() for _ in range(passes)]  # (x, y) of each pass's samples
last_samples = []  # (level, pass, point) of each point's last sample, in order
for index, (pass_, point, sample, offset, level, clipped, model) in enumerate(rows):
    pass_, point, sample, level = int(pass_), int(point), int(sample), float(level)
    assert (pass_, point, sample) == (index // (POINTS * SAMPLES), index // SAMPLES % POINTS,
                                      index % SAMPLES), f"row {index} is {pass_, point, sample}"
    assert float(offset) == (point - CARRIER) / 18, f"point {point} at {offset} MHz"
    angle = (point - CARRIER) * DEGREE
    sinc = math.sin(angle) / angle if angle != 0 else 1.0
    expected = power_to_dbm((sinc * amplitude) ** 2 / 100)
    assert abs(float(model) - expected) <= 1e-9, f"point {point}: model {model}, not {expected}"
    y_offset = y_offset_of(level)
    beyond = not level > bottom or math.floor((level - top + 60) * 8 + 0.5) > SPAN_Y
    assert clipped == ("1" if beyond else "0"), f"row {index}: clipped {clipped} at {level} dBm"
    vertices[pass_].add((x_of(point), BOTTOM_Y - y_offset))
    if sample == SAMPLES - 1:
        last_samples.append((level, pass_, point))

svg = open(svg_path).read()
# Each vertex on the middle of its pixel.
polylines = [points for points in re.findall(r'<polyline [^>]*points="([^"]*)"', svg)
             if points.count(",") > POINTS]
assert len(polylines) == 1, f"{len(polylines)} trace polylines in the SVG, not the last pass's alone"
plotted = {(math.floor(float(x)), math.floor(float(y)))
           for x, y in re.findall(r"(-?[\d.]+),(-?[\d.]+)", polylines[0])}
missing = plotted - vertices[passes - 1]
assert not missing, f"{len(missing)} plotted vertices are no sample's of the last pass, e.g. {sorted(missing)[:3]}"

# Marker 1, the peak: the first point whose last sample is the highest.
peak = max(last_samples, key=lambda s: s[0])
first = next(s for s in last_samples if s[0] == peak[0])
marker = markers[0]
assert marker["name"] == "peak", markers
assert float(marker["level [dBm]"]) == peak[0], (marker, peak)
assert float(marker["offset [MHz]"]) == (first[2] - CARRIER) / 18, (marker, first)
assert int(marker["x offset"]) == x_of(first[2]) - LEFT_X, (marker, first)
assert int(marker["y offset"]) == y_offset_of(peak[0]), (marker, first)
assert [m["marker"] for m in markers] == ["1", "2", "3", "4"], markers
