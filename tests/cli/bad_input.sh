#!/usr/bin/env bash
# The command line without a display: help and version succeed; the window
# says in one line that it needs one (status 1); every bad
# input gets one line on standard error, orvane: ..., and status 2 for a bad
# command line, 1 for a file that cannot be written; nothing is left behind
# and a file that was there stays as it was. As root also a full disk and a
# read-only file system, on small file systems of the test's own.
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
    "--format png --export kept.svg|2|orvane: --format is for --export - alone: a file's name gives its format"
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

# A file system that is full, and one that is read-only, in a mount
# namespace of this test's own.
if [[ $(id -u) -ne 0 ]]; then
    echo "(not root: the full and read-only file systems are not tried)"
elif ! unshare --mount --propagation private true 2>/dev/null; then
    # Inside a chroot whose root is no mount point (the fresh-machine tests).
    echo "(no private mount namespace here: the full and read-only file systems are not tried)"
else
    export orvane work
    export -f fail expect_refusal
    # shellcheck disable=SC2016  # the inner shell expands them
    unshare --mount --propagation private bash -euo pipefail -c '
        for fs in full readonly; do mkdir "$work/$fs"; done
        mount -t tmpfs -o size=24k tmpfs "$work/full"
        printf "old" >"$work/full/kept.png"
        mount -t tmpfs tmpfs "$work/readonly"
        printf "old" >"$work/readonly/kept.svg"
        mount -o remount,ro "$work/readonly"
        for target in full/kept.png full/new.png; do
            status=0
            (cd "$work" && "$orvane" --export "$target" 2>"$work/err") || status=$?
            [[ $status == 1 && $(<"$work/err") == "orvane: cannot write $target: No space left on device" ]] ||
                fail "a full disk gave $status, $(<"$work/err")"
        done
        [[ $(<"$work/full/kept.png") == old ]] || fail "a full disk changed the existing file"
        [[ $(ls "$work/full") == kept.png ]] || fail "a full disk left $(ls "$work/full")"
        for target in readonly/kept.svg readonly/page.svg; do
            status=0
            (cd "$work" && "$orvane" --export "$target" 2>"$work/err") || status=$?
            [[ $status == 1 && $(<"$work/err") == "orvane: cannot write $target: Read-only file system" ]] ||
                fail "a read-only file system gave $status, $(<"$work/err")"
        done
        [[ $(<"$work/readonly/kept.svg") == old ]] || fail "a read-only file system changed the existing file"
        [[ $(ls "$work/readonly") == kept.svg ]] || fail "a read-only file system left $(ls "$work/readonly")"
    '
fi
echo "PASS"
