#!/usr/bin/env bash
# An export onto a file system that is full, and onto one that is
# read-only: one line on standard error, status 1, nothing left behind and
# a file that was there stays as it was. The small file systems are the
# test's own, in a mount namespace of its own, which needs root: elsewhere
# the test is skipped and says why.
# Usage: full_and_read_only_disks.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
readonly SKIP_STATUS=77  # CTest's SKIP_RETURN_CODE
unset DISPLAY WAYLAND_DISPLAY

if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: mounting the small file systems needs root"
    exit "$SKIP_STATUS"
fi
if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "SKIP: no private mount namespace here (a chroot whose root is no mount point)"
    exit "$SKIP_STATUS"
fi
# Every mount below is the namespace's own, and ends with it.
if [[ -z ${ORVANE_DISKS_NAMESPACE:-} ]]; then
    export ORVANE_DISKS_NAMESPACE=1
    exec unshare --mount --propagation private bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'umount "$work/full" "$work/readonly" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for fs in full readonly; do mkdir "$work/$fs"; done
mount -t tmpfs -o size=24k tmpfs "$work/full"
printf "old" >"$work/full/kept.png"
mount -t tmpfs tmpfs "$work/readonly"
printf "old" >"$work/readonly/kept.svg"
mount -o remount,ro "$work/readonly"

# file system | what it says | a file that is there | a new one
cases=(
    "full|No space left on device|kept.png|new.png"
    "readonly|Read-only file system|kept.svg|page.svg"
)
for case in "${cases[@]}"; do
    IFS='|' read -r fs says kept new <<<"$case"
    for target in "$fs/$kept" "$fs/$new"; do
        status=0
        (cd "$work" && timeout 60 "$orvane" --export "$target" 2>"$work/err") || status=$?
        [[ $status == 1 && $(<"$work/err") == "orvane: cannot write $target: $says" ]] ||
            fail "$fs: exporting $target gave $status, $(<"$work/err")"
    done
    [[ $(<"$work/$fs/$kept") == old ]] || fail "$fs: the existing file changed"
    [[ $(ls "$work/$fs") == "$kept" ]] || fail "$fs: left $(ls "$work/$fs")"
done
echo "PASS"
