#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests need, only
# those that are missing.
set -euo pipefail
# shellcheck source=settings.sh
source "$(dirname "$0")/settings.sh"
[[ ${ORVANE_SKIP_INSTALL:-0} == 1 ]] && exit 0  # as in scripts/install-deps.sh

wanted=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake make dpkg-dev xz-utils
        wine wine64 nsis xvfb xauth xdotool imagemagick zip unzip googletest)

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
run_as_root apt-get update -qq
run_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
