#!/usr/bin/env bash
# Runs inside a (virtual) X display: starts the program, waits for its
# window and first paint, saves the window as a PNG, and ends the program.
# Usage: screenshot.sh PROGRAM OUTPUT.png [program arguments]
set -euo pipefail
program=$1 output=$2
shift 2

"$program" "$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orvane - ' | head -n 1)
# The first paint computes a million noise samples; wait until the plot's
# white frame shows at its fixed place on the page.
for _ in $(seq 100); do
    import -window "$window" "$output"
    pixel=$(convert "$output" -format '%[pixel:p{150,230}]' info:)
    [[ "$pixel" == "white" || "$pixel" == "srgb(255,255,255)" ]] && break
    sleep 0.1
done
sleep 0.2
import -window "$window" "$output"
