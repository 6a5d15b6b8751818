#!/usr/bin/env bash
# Configures and builds into build/ (or $ORVANE_BUILD_DIR). Quiet unless
# something fails; the full output stays in build.log.
# Usage: build.sh [--program] [more CMake options]
#   --program  the program alone: no tests, no benchmarks (what run.sh needs)
# Without --program the tests and benchmarks are switched on again, so a tree
# that run.sh built is rebuilt with them, and the other way round. The build
# type in the cache stays as it is (Release when there is none).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}

parts=(-DORVANE_BUILD_TESTS=ON -DORVANE_BUILD_BENCHMARKS=ON)
if [[ "${1:-}" == --program ]]; then
    parts=(-DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCHMARKS=OFF)
    shift
fi

mkdir -p "$build_dir"
log="$build_dir/build.log"
if ! { cmake -S "$root" -B "$build_dir" "${parts[@]}" "$@" &&
       cmake --build "$build_dir" --parallel "$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Build failed (log: $log)" >&2
    exit 1
fi
