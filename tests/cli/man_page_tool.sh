#!/usr/bin/env bash
# The build's man page tool writes the page, or says which file it could not
# write and fails, so that a build never installs a missing or cut man page:
# a folder that does not exist fails the open, a full device the write.
# Usage: man_page_tool.sh ORVANE_MAN_PAGE
set -euo pipefail
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" 1.0 "$work/orvane.1" 2>"$work/err" || fail "writing into $work failed: $(<"$work/err")"
[[ ! -s $work/err ]] || fail "a good write printed: $(<"$work/err")"
head -n 1 "$work/orvane.1" | grep -q '^\.TH ' || fail "the page does not start with .TH"

for path in "$work/no such folder/orvane.1" /dev/full; do
    status=0
    "$tool" 1.0 "$path" 2>"$work/err" || status=$?
    ((status == 1)) || fail "writing $path ended with status $status, not 1"
    grep -qF "cannot write $path: " "$work/err" || fail "writing $path said: $(<"$work/err")"
done
echo "PASS"
