#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no
# benchmarks), and starts it.
# With no display it starts the program on a virtual one instead, saves a
# screenshot of the window after its first paint, says where, and ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}
program="$build_dir/src/app/orvane"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    "$root/scripts/install-deps.sh" build
    "$root/scripts/build.sh" --program
    exec "$program" "$@"
fi

"$root/scripts/install-deps.sh" headless
"$root/scripts/build.sh" --program
screenshot=${ORVANE_SCREENSHOT:-$build_dir/orvane-screenshot.png}
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$root/scripts/screenshot.sh" "$program" "$screenshot" "$@"
echo "No display here: started Orvane on a virtual display and saved its window to $screenshot"
