#!/usr/bin/env bash
# The Windows tests: builds the Windows program, its tests and its installer
# (scripts/build-windows.sh), then runs the cross build's tests, label
# "windows", under wine: the model and page unit tests, the page as the copy
# records it, the installer, the installed program driven by keys, and its
# seeded numbers against the Linux program's (ORVANE_LINUX_PROGRAM, by
# default build/'s). Uses the X display it is given, or a private one. Ends
# with CTest's summary; fails if any test fails.
#
# Extra arguments go to CTest (e.g. -R installer).
set -euo pipefail
# shellcheck source=windows/settings.sh
source "$(dirname "$0")/windows/settings.sh"

"$repo_root/scripts/build-windows.sh" >/dev/null
"$windows_scripts/wine-prefix.sh"
export ORVANE_LINUX_PROGRAM=${ORVANE_LINUX_PROGRAM:-$repo_root/build/src/bin/orvane}

if [[ -n ${DISPLAY:-} ]]; then
    exec "$windows_scripts/run-tests.sh" "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$windows_scripts/run-tests.sh" "$@"
