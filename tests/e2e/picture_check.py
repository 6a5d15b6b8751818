#!/usr/bin/env python3
"""Checks the vector pictures of one copy against its PNG, the screen's
drawing.

Usage: picture_check.py PAGE.pdf PAGE.png PAGE.svg POLYLINES

The PDF is one page at the size the PNG pastes at (the SVG's size in 96-dpi
pixels, in points); its text holds every line of the SVG's statistics panel.
The PDF rendered at 96 dpi (pdftoppm) and the SVG rendered at its size
(rsvg-convert) each have the PNG's size, with the frame, the trace and the
blue level lines where the PNG has them. The PDF strokes POLYLINES trace
polylines: one, the last pass's, whatever the passes. Prints what it
checked; exits 1 with the reason on the first difference.
"""
import html
import re
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path


def fail(reason):
    print(f"FAIL: {reason}", file=sys.stderr)
    sys.exit(1)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout


def pixels(image):
    """The image as (width, height, rows of (r, g, b)) through ImageMagick."""
    data = run("convert", str(image), "-depth", "8", "ppm:-")
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields[1]), int(fields[2])
    body = data[fields.end():]
    rows = [[tuple(body[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


def dark(p):
    return max(p) < 96


def blue(p):
    return p[2] > 150 and p[0] < 120 and p[1] < 120


def svg_texts(svg):
    return [re.sub(r"\s+", " ", html.unescape(t)).strip()
            for t in re.findall(r"<text [^>]*>([^<]*)</text>", svg.read_text())]


def main():
    pdf, png, svg = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    expected_polylines = int(sys.argv[4])

    info = run("pdfinfo", str(pdf)).decode()
    if not re.search(r"^Pages:\s+1$", info, re.M):
        fail(f"the PDF is not one page:\n{info}")
    size = re.search(r"^Page size:\s+([0-9.]+) x ([0-9.]+) pts", info, re.M)
    svg_size = re.search(r'<svg [^>]*width="(\d+)" height="(\d+)"', svg.read_text())
    want = (int(svg_size[1]) * 0.75, int(svg_size[2]) * 0.75)
    if abs(float(size[1]) - want[0]) > 0.01 or abs(float(size[2]) - want[1]) > 0.01:
        fail(f"page size {size[1]} x {size[2]} pts, the SVG's {svg_size[1]} x {svg_size[2]} px "
             f"paste at {want[0]} x {want[1]}")

    text = re.sub(r"\s+", " ", run("pdftotext", "-layout", str(pdf), "-").decode())
    panel = [t for t in svg_texts(svg) if " = " in t and ("dB" in t or "%" in t or "ohm" in t)]
    if len(panel) < 10:
        fail(f"the SVG has only {len(panel)} panel lines")
    missing = [t for t in panel if t not in text]
    if missing:
        fail(f"the PDF's text lacks the SVG's panel lines {missing}")

    with tempfile.TemporaryDirectory() as work:
        run("pdftoppm", "-r", "96", "-png", "-singlefile", str(pdf), f"{work}/page")
        run("rsvg-convert", "-b", "white", "-o", f"{work}/svg.png", str(svg))
        renderings = {"PDF": pixels(Path(work) / "page.png"), "SVG": pixels(Path(work) / "svg.png")}
    nw, nh, png_rows = pixels(png)
    for name, (pw, ph, rows) in renderings.items():
        if (pw, ph) != (nw, nh):
            fail(f"the {name} renders at {pw} x {ph} pixels, the PNG is {nw} x {nh}")
        looks_like_the_png(name, rows, png_rows, nw, nh, 0 if name == "PDF" else 1)

    streams = [zlib.decompress(s) for s in re.findall(
        rb"/Filter\s*/FlateDecode[^>]*>>\s*stream\r?\n(.*?)\r?\nendstream", pdf.read_bytes(), re.S)]
    # cairo joins the straight runs of a polyline, so a trace keeps over a
    # thousand segments; nothing else of the page has ten.
    polylines = sum(len(re.findall(rb"(?:[-0-9.]+\s+[-0-9.]+\s+l\s+){1000,}", s)) for s in streams)
    if polylines != expected_polylines:
        fail(f"the PDF strokes {polylines} trace polylines, not {expected_polylines}")

    print(f"PDF: one page of {size[1]} x {size[2]} pts, {len(panel)} panel lines; PDF and SVG "
          f"at 96 dpi look like the PNG; {polylines} trace polyline(s)")


def looks_like_the_png(name, drawn, png_rows, nw, nh, shift):
    """The frame edges and the blue level lines where the PNG has them, and
    nearly every black trace pixel of the PNG with the rendering's trace
    beside it. `shift`: how far a one-pixel line may stand off: the SVG's
    lines lie on whole units, so a renderer without the toolkit's half-pixel
    offset spreads each over two pixels, in grey."""
    near_dark = dark if shift == 0 else (lambda p: max(p) < 200)
    bluish = blue if shift == 0 else (lambda p: p[2] > max(p[0], p[1]) + 40)

    def tall_columns(rows, is_dark):
        return {x for x in range(nw) if sum(is_dark(rows[y][x]) for y in range(nh)) > 200}

    def blue_rows(rows, is_blue):
        return {y for y in range(nh) if sum(is_blue(p) for p in rows[y]) > 80}

    def matched(found, wanted):
        # The PDF's exactly; the SVG's where the PNG has them, give or take
        # the shift, as its lines spread over two pixels and may show more.
        if shift == 0:
            return found == wanted
        return all(any(abs(f - w) <= shift for f in found) for w in wanted)

    png_columns = tall_columns(png_rows, dark)
    if not matched(tall_columns(drawn, near_dark), png_columns):
        fail(f"the {name}'s frame edges in columns {sorted(tall_columns(drawn, near_dark))}, "
             f"the PNG's in {sorted(png_columns)}")
    png_blue = blue_rows(png_rows, blue)
    if not png_blue or not matched(blue_rows(drawn, bluish), png_blue):
        fail(f"the {name}'s blue level lines in rows {sorted(blue_rows(drawn, bluish))}, "
             f"the PNG's in {sorted(png_blue)}")
    # The trace: nearly every black pixel of the PNG inside the frame has a
    # dark pixel of the rendering at most one pixel (and the shift) away.
    frame = sorted(png_columns)
    reach = range(-1 - shift, 2 + shift)
    trace = [(x, y) for y in range(nh) for x in range(frame[0] + 2, frame[-1] - 1)
             if png_rows[y][x] == (0, 0, 0)]
    near = sum(any(near_dark(drawn[y + dy][x + dx]) for dx in reach for dy in reach
                   if 0 <= y + dy < nh and 0 <= x + dx < nw)
               for x, y in trace)
    if len(trace) < 500 or near < 0.97 * len(trace):
        fail(f"only {near} of the PNG's {len(trace)} trace pixels have the {name}'s trace beside them")
    print(f"{name} at 96 dpi: {near} of the PNG's {len(trace)} trace pixels have its trace beside them")


main()
