#!/usr/bin/env bash
# Builds the page for a browser with Debian's emscripten (CMake preset web)
# into build/web/: index.html and everything it loads, to open from a file
# or to copy to any static host. Quiet unless something fails; the full
# output stays in build-web/build.log. Needs `scripts/install-deps.sh web`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# emscripten's tools run on node and use Debian's node modules (acorn), which
# a newer node that comes first on the PATH does not look for.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

mkdir -p "$root/build-web"
log="$root/build-web/build.log"
if ! { cd "$root" && cmake --preset web && cmake --build --preset web; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Build failed (log: $log)" >&2
    exit 1
fi
