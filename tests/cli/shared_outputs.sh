#!/usr/bin/env bash
# Two outputs of one run that name one file, by any name, are a usage error
# (status 2) and nothing is written: the second would silently replace the
# first. Report formats take any case.
# Usage: shared_outputs.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work/run"
mkdir sub
echo old >old.png
ln -s old.png link.png

# Arguments | the name the message gives
while IFS='|' read -r arguments named; do
    rm -f page.png page.svg figures.csv sub/*
    status=0
    # shellcheck disable=SC2086  # the arguments are words
    "$orvane" --seed 2 $arguments 2>../message || status=$?
    [[ $status -eq 2 ]] || fail "$arguments: status $status, not 2"
    grep -qx "orvane: $named is named by two outputs: give each its own file" ../message ||
        fail "$arguments: $(cat ../message)"
    leftovers=$(find . -type f ! -name old.png)
    [[ -z $leftovers ]] || fail "$arguments left $leftovers"
done <<'EOF_CASES'
--export page.png --figures=csv:page.png|page.png
--figures=csv:figures.csv --trace=csv:./figures.csv|./figures.csv
--figures=json:sub/../figures.csv --trace=csv:figures.csv|figures.csv
--export old.png --export link.png|link.png
--export page.svg --export page.png --export ./page.svg|./page.svg
EOF_CASES

[[ $(cat old.png) == old ]] || fail "a file named twice was written"

# Two names, two files: both written.
"$orvane" --seed 2 --export page.png --figures=csv:figures.csv
[[ -s page.png && -s figures.csv ]] || fail "two files were not both written"

# Any case, as picture formats are taken.
"$orvane" --seed 2 --figures=CSV | head -n 1 | grep -q '^auto scale,dynamic,seed,' ||
    fail "--figures=CSV did not give the CSV"
"$orvane" --seed 2 --trace=Json:trace.json
python3 -c 'import json; json.load(open("trace.json"))' || fail "--trace=Json did not give JSON"
echo "outputs that share a file refused; formats in any case"
