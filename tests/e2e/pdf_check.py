#!/usr/bin/env python3
"""Checks the PDF of one copy against the SVG and PNG of the same copy.

Usage: pdf_check.py PAGE.pdf PAGE.png PAGE.svg PASSES

The PDF is one page at the size the PNG pastes at (the SVG's size in 96-dpi
pixels, in points); its text holds every line of the SVG's statistics panel;
rendered at 96 dpi it has the PNG's size, with the frame, the trace and the
blue level lines where the PNG has them; and it strokes one trace polyline
per pass. Prints what it checked; exits 1 with the reason on the first
difference.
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
    pdf, png, svg, passes = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]), int(sys.argv[4])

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
        pw, ph, pdf_rows = pixels(Path(work) / "page.png")
    nw, nh, png_rows = pixels(png)
    if (pw, ph) != (nw, nh):
        fail(f"the PDF renders at {pw} x {ph} pixels, the PNG is {nw} x {nh}")

    def tall_columns(rows):
        return {x for x in range(nw) if sum(dark(rows[y][x]) for y in range(nh)) > 200}

    def blue_rows(rows):
        return {y for y in range(nh) if sum(blue(p) for p in rows[y]) > 80}

    if tall_columns(pdf_rows) != tall_columns(png_rows):
        fail(f"frame edges in columns {sorted(tall_columns(pdf_rows))}, "
             f"the PNG's in {sorted(tall_columns(png_rows))}")
    if not blue_rows(png_rows) or blue_rows(pdf_rows) != blue_rows(png_rows):
        fail(f"blue level lines in rows {sorted(blue_rows(pdf_rows))}, "
             f"the PNG's in {sorted(blue_rows(png_rows))}")
    # The trace: nearly every black pixel of the PNG inside the frame has a
    # dark pixel of the PDF's rendering at most one pixel away.
    frame = sorted(tall_columns(png_rows))
    trace = [(x, y) for y in range(nh) for x in range(frame[0] + 2, frame[-1] - 1)
             if png_rows[y][x] == (0, 0, 0)]
    near = sum(any(dark(pdf_rows[y + dy][x + dx]) for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                   if 0 <= y + dy < nh)
               for x, y in trace)
    if len(trace) < 500 or near < 0.97 * len(trace):
        fail(f"only {near} of the PNG's {len(trace)} trace pixels have the PDF's trace beside them")

    streams = [zlib.decompress(s) for s in re.findall(
        rb"/Filter\s*/FlateDecode[^>]*>>\s*stream\r?\n(.*?)\r?\nendstream", pdf.read_bytes(), re.S)]
    # cairo joins the straight runs of a polyline, so a trace keeps over a
    # thousand of its 16,500 segments; nothing else of the page has ten.
    polylines = sum(len(re.findall(rb"(?:[-0-9.]+\s+[-0-9.]+\s+l\s+){1000,}", s)) for s in streams)
    if polylines != passes:
        fail(f"the PDF strokes {polylines} trace polylines, not one per pass ({passes})")

    print(f"PDF: one page of {size[1]} x {size[2]} pts, {len(panel)} panel lines, "
          f"{pw} x {ph} pixels at 96 dpi like the PNG, {polylines} trace polylines")


main()
