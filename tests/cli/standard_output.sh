#!/usr/bin/env bash
# --export - writes the picture to standard output, in the format --format
# names: the very bytes of the file export, which say what they are. A reader that goes away
# ends the program quietly with status 1 where a write finds it gone, and nothing is left
# behind; the files the run exports are written either way.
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

"$orvane" --seed 3 --export - --format pdf | pdfinfo - >info
grep -qx 'Pages: *1' info || fail "--export - --format pdf gave no one-page PDF"
# Each picture names itself: the page's title, the program, the settings.
readonly title='BPSK 10Mb/s signal with added white noise'
grep -qx "Title: *$title" info || fail "the PDF's title: $(grep Title info)"
grep -qx 'Creator: *Orvane [0-9.]*' info || fail "the PDF's creator: $(grep Creator info)"
grep -qx 'Subject: *A = 1 mV, .*, dynamic off, seed 3' info || fail "the PDF's subject: $(grep Subject info)"
"$orvane" --seed 3 --export - --format png | python3 -c '
import struct, sys
png = sys.stdin.buffer.read()
texts, at = {}, 8
while at < len(png):
    length, kind = struct.unpack(">I4s", png[at:at + 8])
    if kind == b"tEXt":
        key, _, value = png[at + 8:at + 8 + length].partition(b"\0")
        texts[key.decode()] = value.decode("latin-1")
    at += 12 + length
assert texts.get("Title") == sys.argv[1], texts
assert texts.get("Software", "").startswith("Orvane "), texts
assert texts.get("Description", "").endswith("dynamic off, seed 3"), texts
' "$title" || fail "the PNG's text chunks"
"$orvane" --seed 3 --export - --format svg >described.svg
grep -q "<title>$title</title>" described.svg || fail "the SVG's title: $(grep '<title>' described.svg)"
grep -q '<desc>Orvane [0-9.]*: A = 1 mV, No = -156.989700043 dBm/Hz, B = 10 MHz, auto scale off, dynamic off, seed 3</desc>' \
    described.svg || fail "the SVG's description: $(grep '<desc>' described.svg)"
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

# A reader that stops after ten bytes: an output larger than the pipe's
# buffer (64 KiB) ends the run with status 1, saying nothing; a smaller one
# goes into the buffer whole, and the run ends with 0.
while read -r status output; do
    read -r -a arguments <<<"$output"
    size=$("$orvane" --seed 3 "${arguments[@]}" | wc -c)
    (((size > 65536) == status)) || fail "$output: $size bytes, and the table expects status $status"
    statuses=$("$orvane" --seed 3 --export kept.svg "${arguments[@]}" 2>err | head -c 10 >/dev/null
               echo "${PIPESTATUS[*]}")
    [[ $statuses == "$status 0" ]] || fail "$output | head -c 10 gave the statuses $statuses"
    [[ ! -s err ]] || fail "$output | head -c 10 said $(<err)"
    cmp -s kept.svg page.svg || fail "$output | head -c 10: the file the run exports is not the page"
    rm kept.svg
done <<'CASES'
1 --export - --format png
1 --trace=csv
0 --export - --format svg
0 --export - --format pdf
0 --figures
CASES
[[ -z $(ls -A tmp) ]] || fail "left in the temporary directory: $(ls -A tmp)"
[[ $(find . -mindepth 1 | sort | tr '\n' ' ') == "./both.svg ./described.svg ./err ./info ./out-both.svg ./out.pdf ./out.png ./out.svg ./page.pdf ./page.png ./page.svg ./tmp " ]] ||
    fail "left $(find . -mindepth 1)"
echo "PASS"
