#!/usr/bin/env bash
# Runs the built Windows tests (label "windows") under wine on the current
# X display. Extra arguments go to CTest.
set -euo pipefail
# shellcheck source=settings.sh
source "$(dirname "$0")/settings.sh"

# One wine server for the whole run, so that each test program starts in a
# fraction of a second; it is stopped when the run ends.
wineserver --persistent 2>/dev/null || true  # one may run already
wine cmd.exe /c exit >/dev/null 2>&1 || true  # loads the prefix once
status=0
# --no-tests=error: a build whose tests lost their label must not pass.
(cd "$windows_build_dir" && ctest -L windows --no-tests=error --output-on-failure --timeout 600 \
    --parallel "${ORVANE_JOBS:-2}" "$@") || status=$?
wineserver --kill || true
exit "$status"
