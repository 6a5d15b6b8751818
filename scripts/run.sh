#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh" build
"$root/scripts/build.sh"
exec "$build_dir/src/app/orvane" "$@"
