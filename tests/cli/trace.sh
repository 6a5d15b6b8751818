#!/usr/bin/env bash
# --trace: every trace sample the page plots, the model's level at each
# point and the markers, from the same draws as the exported page and its
# figures: one pass and 85, as CSV and as JSON, to standard output or a
# file beside the other outputs.
# Usage: trace.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"

"$orvane" --seed 3 --export page.svg --figures=json:figures.json --trace=csv >trace.csv
python3 "$here/trace_on_the_page.py" trace.csv figures.json page.svg 1 || fail "one pass"

# Without an export, the same draws in the same order.
"$orvane" --seed 3 --trace=csv:alone.csv --figures >figures-alone.json
cmp -s trace.csv alone.csv || fail "the trace differs without an export"
cmp -s figures.json figures-alone.json || fail "the figures differ beside the trace"

"$orvane" --seed 3 --trace=json:trace.json
python3 - trace.csv trace.json <<'PY' || fail "the JSON does not hold what the CSV does"
import csv, json, sys
samples, markers = open(sys.argv[1]).read().split("\n\n\n")
rows = list(csv.DictReader(samples.splitlines()))
data = json.load(open(sys.argv[2]))
assert data["settings"] == {"A [mV]": 1, "No [dBm/Hz]": -156.989700043, "B [MHz]": 10,
                            "auto scale": False, "dynamic": False, "seed": 3}, data["settings"]
# Every column by name, each with one value per sample of the pass.
columns = ["pass", "point", "sample", "offset [MHz]", "level [dBm]", "clipped", "model [dBm]"]
assert list(data["samples"]) == columns, list(data["samples"])
assert len(rows) == 16515, f"{len(rows)} sample rows, not 16,515"
for column in columns:
    read = [float(row[column]) for row in rows] if column != "clipped" else \
           [row[column] == "1" for row in rows]
    assert data["samples"][column] == read, column
marker_rows = list(csv.DictReader(markers.splitlines()))
assert marker_rows, "no marker rows"
assert data["markers"]["name"] == [row["name"] for row in marker_rows]
assert data["markers"]["level [dBm]"] == [float(row["level [dBm]"]) for row in marker_rows]
PY

"$orvane" --seed 3 --dynamic --export dynamic.svg --figures=json:dynamic.json --trace=csv:dynamic.csv
python3 "$here/trace_on_the_page.py" dynamic.csv dynamic.json dynamic.svg 85 || fail "85 passes"

status=0
"$orvane" --trace --figures >/dev/null 2>err || status=$?
[[ $status == 2 && $(<err) == "orvane: only one of --export -, --figures, --trace can print"* ]] ||
    fail "two outputs on standard output gave $status, $(<err)"
echo "PASS"
