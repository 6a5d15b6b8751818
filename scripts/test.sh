#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh"

# One private X server for the whole run; the window tests share it and run
# one at a time, since they share its keyboard focus and clipboard.
cd "$build_dir"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    ctest --output-on-failure --timeout 600
