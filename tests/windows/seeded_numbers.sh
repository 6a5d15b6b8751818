#!/usr/bin/env bash
# A seeded run's numbers from the Windows program under wine, byte for byte
# those the Linux program writes for the same command line: the trace as CSV
# and the figures as JSON and as CSV, for a few seeds and states. The Linux
# program is ORVANE_LINUX_PROGRAM: the test command's windows.cross_build
# passes the one it built, scripts/test-windows.sh otherwise build/'s. With
# none to compare with, the test skips and says so.
# Usage: seeded_numbers.sh path/to/orvane.exe
set -euo pipefail
windows_program=${1:?usage: seeded_numbers.sh path/to/orvane.exe}
# shellcheck source=../../scripts/windows/settings.sh
source "$(dirname "$0")/../../scripts/windows/settings.sh"

linux_program=${ORVANE_LINUX_PROGRAM:-}
if [[ -z $linux_program || ! -x $linux_program ]]; then
    echo "SKIP: no Linux program to compare with (ORVANE_LINUX_PROGRAM: ${linux_program:-not set});" \
         "the test command passes the one it builds"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/linux" "$work/windows"

# The states: the start page, dynamic mode (85 passes, 1.4 million trace
# rows), and settings away from the start that step through pow and log10
# where the start state does not (the noise given in dBm/Hz, auto scale).
states=(
    "--seed=7"
    "--seed=12345 --dynamic"
    "--seed=1 --amplitude=3.16 --noise=-150 --bandwidth=5 --auto-scale"
    "--seed=4294967295 --amplitude=0.0316 --noise=-174 --bandwidth=120 --dynamic"
)
outputs=(trace=csv:trace.csv figures=json:figures.json figures=csv:figures.csv)

failed=0
for state in "${states[@]}"; do
    read -ra arguments <<<"$state"
    for output in "${outputs[@]}"; do
        file=${output##*:}
        # Relative names: wine gives the program the shell's folder as its own.
        (cd "$work/linux" && "$linux_program" "${arguments[@]}" "--$output")
        (cd "$work/windows" && "$windows_scripts/wine-run.sh" "$windows_program" "${arguments[@]}" "--$output")
        if cmp -s "$work/linux/$file" "$work/windows/$file"; then
            echo "same bytes: $state --$output ($(wc -l <"$work/linux/$file") lines)"
        else
            failed=1
            differing=$(diff "$work/linux/$file" "$work/windows/$file" | grep -c '^<' || true)
            echo "FAIL: $state --$output: $differing lines of the Linux program's differ on Windows, first:"
            diff "$work/linux/$file" "$work/windows/$file" | head -n 6 || true
        fi
    done
done
exit "$failed"
