#!/usr/bin/env bash
# The Windows build and its tests under wine (scripts/test-windows.sh), as
# one test of the Linux build. Their output is indented, so that their
# CTest summary does not read as the summary of the run around them.
# The Linux program built beside them is the one whose numbers the Windows
# program's are held to (seeded_numbers.sh).
# Usage: cross_build.sh SOURCE_DIR LINUX_PROGRAM
set -euo pipefail
ORVANE_LINUX_PROGRAM=${2:?usage: cross_build.sh SOURCE_DIR LINUX_PROGRAM} \
    "$1/scripts/test-windows.sh" 2>&1 | sed 's/^/    /'
