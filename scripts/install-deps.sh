#!/usr/bin/env bash
# Installs the Debian packages that are missing, and nothing else.
# Usage: install-deps.sh build|headless|web|test
#   build     what building and running the program needs
#   headless  that, plus a virtual display and the screenshot tools (run.sh
#             on a machine without a display)
#   web       what building the page for a browser needs (build-web.sh):
#             emscripten, the font the page ships, Debian's fonttools with
#             brotli to subset it to WOFF2, rsvg-convert for the icon and terser
#             for the shell's script
#   test      everything the tests use: all the above, GoogleTest, Google
#             Benchmark, the window tools for X11 and Wayland, the packaging
#             validators, debootstrap for the fresh-system tests, LibreOffice
#             Draw and its Python bridge for the office test, and the
#             clang-format version the sources are formatted with where this
#             release has it (tests/packaging/clang-format-version)
#
# ORVANE_SKIP_INSTALL=1 skips the check, for a developer whose machine has
# everything: every script that installs goes through here.
set -euo pipefail
[[ ${ORVANE_SKIP_INSTALL:-0} == 1 ]] && exit 0
root=$(cd "$(dirname "$0")/.." && pwd)

# What a build needs is listed once, for packagers too.
mapfile -t build_packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$root/packaging/build-depends")
((${#build_packages[@]})) || { echo "packaging/build-depends lists no package" >&2; exit 1; }
headless_packages=(xvfb xauth xdotool imagemagick fonts-dejavu-core)
# emscripten brings its own clang, binaryen and nodejs; cmake and make drive it.
# python3-fonttools and python3-brotli subset the page's font to WOFF2;
# librsvg2-bin draws the icon's sizes for a home screen; node-terser
# minifies the shell's script.
web_packages=(cmake make emscripten fonts-dejavu-core python3-fonttools python3-brotli librsvg2-bin
              node-terser)
# python3: scripts/test.sh counts the results with it, bench/real_program.py
# measures the real program, and several tests are Python.
# file: CPack's DEB generator reads the program's libraries with it.
# sway, wtype, wl-clipboard: a headless Wayland compositor, its keyboard and
# clipboard; sway refuses to run as root, so the test makes a user (passwd:
# useradd), starts it as that user (util-linux: setpriv) and ends that
# user's processes (procps: pkill).
# git, debootstrap: the fresh-system tests clone the checkout into a
# minimal Debian root that they bootstrap.
# The style test lints the shell scripts (shellcheck); the copy's PDF is
# read with poppler-utils. The packaging test checks the .deb with lintian.
# libreoffice-draw, python3-uno: the office test pastes the copy into Draw
# and reads it back over UNO (its X11 plugin and PDF rendering come with
# libreoffice-core; the fonts are fonts-dejavu-core's). inkscape: the
# clients test opens the copy's SVG in it; librsvg2-bin: the pictures are
# rasterised with rsvg-convert to hold them to the PNG.
# gnuplot-nox: docs/command-line.md's examples plot a trace, which
# docs.statements runs.
# clang, libclang-rt-dev: the fuzz tests (label fuzz), with the release's
# clang and its libFuzzer (clang 14 on Debian 12, 19 on Debian 13).
# chromium, chromium-driver, python3-selenium: the page's tests (label web)
# drive Debian's headless Chromium; none downloads a browser.
test_packages=(chromium chromium-driver python3-selenium libgtest-dev libbenchmark-dev jq xclip x11-utils shellcheck poppler-utils
               desktop-file-utils appstream dpkg-dev file lintian
               sway wtype wl-clipboard passwd util-linux procps
               git debootstrap python3 libreoffice-draw python3-uno inkscape librsvg2-bin
               gnuplot-nox clang libclang-rt-dev)
clang_format=clang-format-$(<"$root/tests/packaging/clang-format-version")

optional=()
case "${1:-build}" in
    build) wanted=("${build_packages[@]}") ;;
    headless) wanted=("${build_packages[@]}" "${headless_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${headless_packages[@]}" "${web_packages[@]}"
                  "${test_packages[@]}")
          optional=("$clang_format") ;;
    *) echo "usage: $0 build|headless|web|test" >&2; exit 2 ;;
esac

not_installed() {
    local package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || echo "$package"
    done
}
has_candidate() {
    local candidate
    candidate=$(apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ {print $2}')
    [[ -n "$candidate" && "$candidate" != "(none)" ]]
}

mapfile -t missing < <(not_installed "${wanted[@]}")
mapfile -t optional_missing < <(not_installed "${optional[@]}")
# A package this release does not have is not looked up again on every run:
# the package lists are refreshed only when something must be installed, or
# when there are none yet.
if [[ ${#missing[@]} -eq 0 ]] && compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
    for package in "${optional_missing[@]}"; do
        has_candidate "$package" && missing+=("$package")
    done
    optional_missing=()
fi
[[ ${#missing[@]} -eq 0 && ${#optional_missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]} ${optional_missing[*]}" >&2; exit 1; }
    # sudo clears the environment: the front end is passed through it.
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
for package in "${optional_missing[@]}"; do
    if has_candidate "$package"; then
        missing+=("$package")
    else
        echo "$package is not available here: the style test will be skipped"
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
