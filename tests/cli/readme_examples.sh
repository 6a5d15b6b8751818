#!/usr/bin/env bash
# The README's command-line examples, run as written (the built program as
# `orvane`, no display): each leaves what it says it does.
# Usage: readme_examples.sh ORVANE README
set -euo pipefail
orvane=$(realpath "$1")
readme=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }

# The first shell block of the section "The command line".
# shellcheck disable=SC2016 # the backticks are Markdown's fence, not a command
sed -n '/^## The command line/,/^## /p' "$readme" |
    sed -n '/^```sh$/,/^```$/{/^```/d;p}' >"$work/examples.sh"
[[ -s $work/examples.sh ]] || fail "no shell block in the README's section The command line"

mkdir "$work/bin"
ln -s "$orvane" "$work/bin/orvane"
cd "$work"
PATH="$work/bin:$PATH" bash -euo pipefail examples.sh >stdout.txt ||
    fail "the examples ended with status $?"

pdfinfo page.pdf | grep -qx 'Pages: *1' || fail "page.pdf is not a one-page PDF"
python3 -c 'import sys, xml.etree.ElementTree as t; t.parse(sys.argv[1])' page.svg ||
    fail "page.svg is not well-formed XML"
[[ $(identify -format '%m' page.png) == PNG ]] || fail "page.png is not a PNG"
head -n 1 trace.csv | grep -q '^pass,point,sample,' || fail "trace.csv holds no trace: $(head -n 1 trace.csv)"
python3 - stdout.txt sweep.csv <<'PY' || fail "the figures or the sweep are not what the README says"
import csv, json, sys
figures = json.load(open(sys.argv[1]))
assert figures, "no figures printed"
rows = list(csv.DictReader(open(sys.argv[2])))
assert len(rows) == 7, f"{len(rows)} sweep rows, not 7"
bandwidth = [key for key in rows[0] if key.startswith("B")][0]
signal_to_noise = [key for key in rows[0] if key.startswith("S/N")][0]
widths = [float(row[bandwidth]) for row in rows]
ratios = [float(row[signal_to_noise]) for row in rows]
assert widths == sorted(widths) and len(set(widths)) == 7, widths
# More noise in a wider band: S/N falls as B grows.
assert ratios == sorted(ratios, reverse=True) and ratios[0] > ratios[-1], ratios
PY
echo PASS
