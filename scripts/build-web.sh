#!/usr/bin/env bash
# Builds the page for a browser with Debian's emscripten (CMake preset web)
# into build/web/: index.html, the whole page in one file, to open from a
# file, send or upload as it is, and beside it what a web host serves it
# with to work offline (service worker, manifest, icons). Says where the
# page is, how large, and how to open it; the full output of the build
# stays in build-web/build.log, shown when it fails. Needs
# `scripts/install-deps.sh web`.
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

page="$root/build/web/index.html"
size=$(stat -c %s "$page")
echo "The page: $page ($((size / 1000)) kB, one file)"
echo "Open it in a browser (xdg-open \"$page\"), or send or upload that one file as it is."
echo "To serve it with offline use and a home-screen icon, put the folder $root/build/web on a web host."
