#!/usr/bin/env bash
# Configures and builds into build/ (or $ORVANE_BUILD_DIR). Quiet unless
# something fails; the full output stays in build.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}
mkdir -p "$build_dir"
log="$build_dir/build.log"

if ! { cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" &&
       cmake --build "$build_dir" --parallel "$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Build failed (log: $log)" >&2
    exit 1
fi
