#!/usr/bin/env python3
"""The SVG export, rasterised by another program (librsvg's rsvg-convert), is the PNG export of the
same page within antialiasing.

Usage: svg_against_png.py PAGE.svg PAGE.png

Outside the texts every line, dot, dash, rectangle and colour is the PNG's: at most a few pixels
differ by more than 16 levels of 255 (another rasteriser shades the odd edge otherwise). A
text's glyphs are drawn by another font rasteriser, so each text's box is held to the PNG's by its
ink: the same amount within a tenth, its middle within a pixel and a half, which a text in the
wrong place, size, weight or spacing is not. Exits 1 with the first difference.
"""
import subprocess, sys, tempfile
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"
MOST_PIXELS_APART_OUTSIDE_TEXTS = 20
SHADE_APART = 16
INK_SHARE_APART = 0.10
INK_MIDDLE_APART = 1.5


def grey(image):
    size = subprocess.run(["identify", "-format", "%w %h", image], capture_output=True, text=True,
                          check=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    pixels = subprocess.run(["convert", image, "-depth", "8", "gray:-"], capture_output=True,
                            check=True).stdout
    return width, height, pixels


def text_boxes(svg):
    """Each text's box, a few pixels round its glyphs, in picture pixels."""
    root = ElementTree.parse(svg).getroot()
    left, top = (float(v) for v in root.get("viewBox").split()[:2])
    boxes = []
    for text in root.iter(SVG + "text"):
        places = [float(v) for v in text.get("x").split()]
        baseline = float(text.get("y")) - top
        x = places[0] - left
        if text.get("textLength"):
            length = float(text.get("textLength"))
        else:
            length = (places[-1] - places[0]) * len(places) / max(len(places) - 1, 1)
        above, below = (17, 6) if float(text.get("font-size").rstrip("pt")) > 10 else (14, 5)
        boxes.append(((text.text or "").strip(),
                      (int(x) - 3, int(baseline) - above, int(x + length) + 4, int(baseline) + below)))
    return boxes


def main():
    svg, png = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        rendered = f"{work}/svg.png"
        subprocess.run(["rsvg-convert", "-b", "white", "-o", rendered, svg], check=True)
        width, height, ours = grey(png)
        other_width, other_height, theirs = grey(rendered)
    if (width, height) != (other_width, other_height):
        sys.exit(f"FAIL: the SVG is {other_width} x {other_height}, the PNG {width} x {height}")
    boxes = text_boxes(svg)
    in_text = bytearray(width * height)
    for _, (x0, y0, x1, y1) in boxes:
        for y in range(max(0, y0), min(height, y1 + 1)):
            for x in range(max(0, x0), min(width, x1 + 1)):
                in_text[y * width + x] = 1
    apart = [(i % width, i // width) for i in range(width * height)
             if not in_text[i] and abs(ours[i] - theirs[i]) > SHADE_APART]
    if len(apart) > MOST_PIXELS_APART_OUTSIDE_TEXTS:
        sys.exit(f"FAIL: {len(apart)} pixels outside the texts differ by more than {SHADE_APART}, "
                 f"e.g. at {apart[:5]}")
    for text, (x0, y0, x1, y1) in boxes:
        def ink(pixels):
            total = sum_x = sum_y = 0
            for y in range(max(0, y0), min(height, y1 + 1)):
                for x in range(max(0, x0), min(width, x1 + 1)):
                    dark = 255 - pixels[y * width + x]
                    total += dark
                    sum_x += dark * x
                    sum_y += dark * y
            return total, sum_x / max(total, 1), sum_y / max(total, 1)
        (a, ax, ay), (b, bx, by) = ink(ours), ink(theirs)
        if abs(a - b) > INK_SHARE_APART * max(a, 1):
            sys.exit(f"FAIL: '{text}' has {b} of ink in the SVG, {a} in the PNG")
        if max(abs(ax - bx), abs(ay - by)) > INK_MIDDLE_APART:
            sys.exit(f"FAIL: '{text}' stands at ({bx:.1f}, {by:.1f}) in the SVG, "
                     f"({ax:.1f}, {ay:.1f}) in the PNG")
    print(f"the SVG is the PNG: {len(apart)} pixels apart outside {len(boxes)} texts")


main()
