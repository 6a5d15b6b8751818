#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on a virtual display:
# first the normal build's suite, then the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (CMake preset "sanitize",
# in build-sanitize/), where any sanitizer report fails its test. Ends with
# CTest's summary of the last suite that ran.
#
# ORVANE_STORM_COMMANDS sets the length of the storm test (2000 commands).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}
sanitize_dir=$root/build-sanitize  # the preset's binary directory
storm_commands=${ORVANE_STORM_COMMANDS:-2000}

"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" -DORVANE_STORM_COMMANDS="$storm_commands"

# The presets are found in the current directory.
cd "$root"
mkdir -p "$sanitize_dir"
sanitize_log=$sanitize_dir/build.log
if ! { cmake --preset sanitize -DORVANE_STORM_COMMANDS="$storm_commands" &&
       cmake --build --preset sanitize; } >"$sanitize_log" 2>&1; then
    cat "$sanitize_log" >&2
    echo "Sanitizer build failed (log: $sanitize_log)" >&2
    exit 1
fi

# One private X server for both suites; the window tests share it and run
# one at a time, since they share its keyboard focus and clipboard.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    set -e
    (cd "$1" && ctest --output-on-failure --timeout 600)
    echo
    echo "The same suite under AddressSanitizer and UndefinedBehaviorSanitizer:"
    ctest --preset sanitize' run-suites "$build_dir"
