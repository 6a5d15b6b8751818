#!/usr/bin/env bash
# The Windows build and its tests under wine (scripts/test-windows.sh), as
# one test of the Linux build. Their output is indented, so that their
# CTest summary does not read as the summary of the run around them.
# Usage: cross_build.sh SOURCE_DIR
set -euo pipefail
"$1/scripts/test-windows.sh" 2>&1 | sed 's/^/    /'
