#!/usr/bin/env bash
# --export - writes the picture to standard output, in the format --format
# names: the very bytes of the file export. A reader that stops early ends
# the program quietly with status 1, and nothing is left behind.
# Usage: standard_output.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"
mkdir tmp
export TMPDIR=$work/tmp

"$orvane" --seed 3 --export - --format pdf | pdfinfo - | grep -qx 'Pages: *1' ||
    fail "--export - --format pdf gave no one-page PDF"
for format in svg png pdf; do
    "$orvane" --seed 3 --export "page.$format"
    "$orvane" --seed 3 --export - --format "$format" >"out.$format"
    cmp -s "page.$format" "out.$format" || fail "--export - --format $format is not the file's bytes"
done
# With a file beside it, both get the one page.
"$orvane" --seed 3 --export both.svg --export - --format SVG >out-both.svg
{ cmp -s page.svg both.svg && cmp -s page.svg out-both.svg; } || fail "--export - beside a file differs"

# A reader that goes away before the page is written: it closes its end at
# once, while the program is still drawing (a tenth of a second at least).
statuses=$("$orvane" --seed 3 --export - --format svg 2>err | (exec 0<&-; sleep 1)
           echo "${PIPESTATUS[*]}")
[[ $statuses == "1 0" ]] || fail "a closed pipe gave the statuses $statuses, not 1 0"
[[ ! -s err ]] || fail "a closed pipe said $(<err)"
[[ -z $(ls -A tmp) ]] || fail "left in the temporary directory: $(ls -A tmp)"
[[ $(find . -mindepth 1 | sort | tr '\n' ' ') == "./both.svg ./err ./out-both.svg ./out.pdf ./out.png ./out.svg ./page.pdf ./page.png ./page.svg ./tmp " ]] ||
    fail "left $(find . -mindepth 1)"
echo "PASS"
