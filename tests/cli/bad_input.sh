#!/usr/bin/env bash
# The command line without a display: help and version succeed; the window
# says in one line that it needs one (status 1); every bad
# input gets one line on standard error, orvane: ..., and status 2 for a bad
# command line, 1 for a file that cannot be written; nothing is left behind
# and a file that was there stays as it was. (A full disk and a read-only
# file system: full_and_read_only_disks.sh.)
# Usage: bad_input.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }

# arguments | status | what standard error says (a fixed string)
cases=(
    "|1|orvane: no display to open the window on; --export, --figures and --trace need none"
    "--bogus|2|orvane: unknown option '--bogus'"
    "extra|2|orvane: unexpected argument 'extra'"
    "--amplitude|2|orvane: --amplitude needs a value: MV"
    "--amplitude loud|2|orvane: --amplitude takes a number, not 'loud'"
    "--amplitude nan|2|orvane: --amplitude takes a number, not 'nan'"
    "--noise inf|2|orvane: --noise takes a number, not 'inf'"
    "--amplitude 500 --figures|2|orvane: --amplitude 500 is out of range: 0.0316 to 316 mV"
    "--noise -99|2|orvane: --noise -99 is out of range: -174 to -100 dBm/Hz"
    "--bandwidth 0.5|2|orvane: --bandwidth 0.5 is out of range: 0.5556 to 120 MHz"
    "--seed -1|2|orvane: --seed takes a whole number from 0 to 4294967295, not '-1'"
    "--figures=xml|2|orvane: --figures is json or csv, not 'xml'"
    "--figures csv|2|orvane: --figures takes its value after '=': --figures=csv"
    "--export page.jpg|2|orvane: page.jpg: the name must end in one of .svg, .png, .pdf"
    "--export page|2|orvane: page: the name must end in one of .svg, .png, .pdf"
    "--export missing/page.svg|1|orvane: cannot write missing/page.svg: no such directory: missing"
    "--export kept.svg/page.svg|1|orvane: cannot write kept.svg/page.svg: no such directory: kept.svg"
    "--export folder.svg|1|orvane: cannot write folder.svg: is a directory"
    "--export -|2|orvane: --export - needs --format to say the picture's format"
    "--format png --export kept.svg|2|orvane: --format is for --export - and what is no regular file alone: a file's name gives its format"
    "--format png|2|orvane: --format is for --export alone"
    "--export - --format jpg|2|orvane: --format is one of svg, png, pdf, not 'jpg'"
    "--export - --format png --figures|2|orvane: only one of --export -, --figures, --trace can print to standard output; give the others a file"
)

# Runs orvane with $1 (split into words) in a fresh directory holding
# kept.svg and the directory folder.svg; checks the status $2 and that
# standard error is the one line $3; then that nothing changed.
expect_refusal() {
    local arguments=$1 want_status=$2 says=$3 dir status=0
    dir=$(mktemp -d "$work/case.XXXXXX")
    printf 'old' >"$dir/kept.svg"
    mkdir "$dir/folder.svg"
    # shellcheck disable=SC2086  # one word per argument
    (cd "$dir" && timeout 60 "$orvane" $arguments >"$work/out" 2>"$work/err") || status=$?
    [[ $status == "$want_status" ]] || fail "'orvane $arguments' ended with $status, not $want_status"
    [[ $(wc -l <"$work/err") == 1 && $(<"$work/err") == "$says"* ]] ||
        fail "'orvane $arguments' said '$(<"$work/err")', not the one line '$says'"
    [[ ! -s $work/out ]] || fail "'orvane $arguments' printed to standard output"
    [[ $(<"$dir/kept.svg") == old ]] || fail "'orvane $arguments' changed an existing file"
    [[ $(find "$dir" -mindepth 1 | sort | tr '\n' ' ') == "$dir/folder.svg $dir/kept.svg " ]] ||
        fail "'orvane $arguments' left files behind: $(find "$dir" -mindepth 1)"
}

for case in "${cases[@]}"; do
    IFS='|' read -r arguments status says <<<"$case"
    expect_refusal "$arguments" "$status" "$says"
done

# What succeeds without a display.
"$orvane" --help >"$work/help" || fail "--help failed"
grep -q '^Usage: orvane' "$work/help" || fail "--help printed no usage"
[[ $("$orvane" -V) == "orvane ${ORVANE_VERSION:?}" ]] || fail "-V printed '$("$orvane" -V)'"

echo "PASS"
