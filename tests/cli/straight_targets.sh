#!/usr/bin/env bash
# What is there and no regular file (a pipe, /dev/stdout, /dev/null, a
# named FIFO) is written straight, as GNU tools write it, whatever its name
# ends in: nothing beside it, no rename, the picture's format from
# --format. A directory and a link to nothing are still refused
# (bad_input.sh, file_replacing.sh).
# Usage: straight_targets.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"
"$orvane" --seed 4 --export page.svg --figures=json:figures.json --trace=csv:trace.csv

# The system's own devices are written where /dev cannot be changed: run
# as root, a fault that renamed a new file over /dev/stdout or /dev/null
# would break the machine. A user cannot change /dev anyway; root gets a
# read-only view of it in a mount namespace of this test's own, where the
# devices and the pipe still take what is written to them.
guarded() {
    if [[ $(id -u) -ne 0 ]]; then
        "$@"
        return
    fi
    unshare --mount --propagation private \
        sh -c 'mount --bind /dev /dev && mount -o remount,bind,ro /dev && exec "$@"' guarded "$@"
}

# arguments | the file the pipe must carry
while IFS='|' read -r arguments expected; do
    # shellcheck disable=SC2086  # the arguments are words
    guarded "$orvane" --seed 4 $arguments | cat >piped
    status=${PIPESTATUS[0]}
    [[ $status -eq 0 ]] || fail "orvane $arguments | cat: status $status"
    cmp -s piped "$expected" || fail "orvane $arguments | cat: not the bytes of $expected"
done <<'EOF_CASES'
--figures=json:/dev/stdout|figures.json
--trace=csv:/dev/stdout|trace.csv
--export /dev/stdout --format svg|page.svg
--export /dev/fd/1 --format SVG|page.svg
EOF_CASES

guarded "$orvane" --seed 4 --export /dev/null --format png ||
    fail "--export /dev/null --format png failed"

# A named FIFO with a reader gets the picture, and nothing is left beside it.
mkdir fifo
mkfifo fifo/page.png
cat fifo/page.png >from-fifo &
reader=$!
"$orvane" --seed 4 --export fifo/page.png --format svg || fail "writing into a FIFO failed"
wait "$reader"
cmp -s from-fifo page.svg || fail "the FIFO did not carry the SVG"
[[ $(find fifo -mindepth 1) == fifo/page.png ]] || fail "left beside the FIFO: $(find fifo -mindepth 1)"

# Without --format such a target names no format; with it, a file does not take it.
for arguments in "--export /dev/null" "--format png --export page.svg"; do
    status=0
    # shellcheck disable=SC2086
    guarded "$orvane" $arguments 2>message || status=$?
    [[ $status -eq 2 && $(wc -l <message) -eq 1 ]] || fail "orvane $arguments: status $status, $(cat message)"
done
echo "pipes, devices and FIFOs written straight"
