#!/usr/bin/env bash
# Pictures and figures from the command line, without a display: each
# format is a valid file of the page; the SVG, drawn by another program, is
# the PNG; the same options and seed give the same bytes and figures again; the figures are those the exported page's
# panel shows, with or without an export beside them; dynamic mode exports
# every pass.
# Usage: pictures.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"

options=(--amplitude 3.16 --noise -150 --bandwidth 5 --seed 7)
"$orvane" "${options[@]}" --export a.svg --export a.png --export a.pdf --figures >a.json
"$orvane" "${options[@]}" --export b.svg --export b.png --export b.pdf --figures >b.json
"$orvane" "${options[@]}" --figures >figures-alone.json

pdfinfo a.pdf | grep -qx 'Pages: *1' || fail "the PDF is not one page"
[[ $(identify -format '%m %w %h' a.png) == "PNG $(sed -n 's/.*<svg [^>]*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' a.svg)" ]] ||
    fail "the PNG ($(identify -format '%m %w %h' a.png)) is not the SVG's size"
python3 -c 'import sys, xml.etree.ElementTree as t; t.parse(sys.argv[1])' a.svg ||
    fail "the SVG is not well-formed XML"
for format in svg png pdf; do
    cmp -s "a.$format" "b.$format" || fail "the same seed gave another $format"
done
cmp -s a.json b.json || fail "the same seed gave other figures"
cmp -s a.json figures-alone.json || fail "the figures differ with an export beside them"
"$orvane" --amplitude 3.16 --noise -150 --bandwidth 5 --seed 8 --export c.svg
! cmp -s a.svg c.svg || fail "another seed gave the same page"

python3 "$here/figures_on_the_page.py" a.json a.svg
# The SVG, rendered by another program, is the PNG: one pass, and 85 passes
# at the ranges' other ends.
python3 "$here/svg_against_png.py" a.svg a.png
"$orvane" --seed 3 --amplitude 0.0316 --bandwidth 0.56 --noise -174 --auto-scale --dynamic \
    --export e.svg --export e.png
python3 "$here/svg_against_png.py" e.svg e.png

# The picture says what it shows; of dynamic mode's 85 passes it holds what
# is seen: the frame once, the last pass's trace.
"$orvane" --seed 7 --dynamic --export d.svg
grep -q '<desc>Orvane [^<]*dynamic on, seed 7</desc>' d.svg || fail "the dynamic page's description: $(grep '<desc>' d.svg)"
grep -q '<title>BPSK 10Mb/s signal with added white noise</title>' d.svg || fail "the page's title: $(grep '<title>' d.svg)"
[[ $(grep -c '>P\[dBm\]<' d.svg) == 1 ]] || fail "the dynamic page draws its frame $(grep -c '>P\[dBm\]<' d.svg) times"
echo "PASS"
