#!/usr/bin/env bash
# Makes the project's wine prefix (64-bit, quiet) if it is not there yet.
set -euo pipefail
# shellcheck source=settings.sh
source "$(dirname "$0")/settings.sh"

[[ -f $WINEPREFIX/system.reg ]] && exit 0
mkdir -p "$(dirname "$WINEPREFIX")"
wineboot --init >/dev/null 2>&1
wineserver --wait
[[ -f $WINEPREFIX/system.reg ]] || { echo "wine made no prefix at $WINEPREFIX" >&2; exit 1; }
