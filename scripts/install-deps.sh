#!/usr/bin/env bash
# Installs the Debian packages that are missing, and nothing else.
# Usage: install-deps.sh build|headless|test
set -euo pipefail

build_packages=(g++ cmake make pkg-config libwxgtk3.2-dev libgtk-3-dev librsvg2-dev)
test_packages=(libgtest-dev libbenchmark-dev jq xvfb xauth xdotool xclip x11-utils
               imagemagick desktop-file-utils appstream dpkg-dev clang-format fonts-dejavu-core)

headless_packages=(xvfb xauth xdotool imagemagick fonts-dejavu-core)

case "${1:-build}" in
    build) wanted=("${build_packages[@]}") ;;
    headless) wanted=("${build_packages[@]}" "${headless_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 build|headless|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
