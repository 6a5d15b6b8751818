# shellcheck shell=bash
# The variables set here are read by the scripts that source this file.
# shellcheck disable=SC2034
# Settings shared by the Windows build scripts; sourced, not run.
# The wxMSW build lands in a cache outside the clone, keyed by the toolkit's
# version and by the options it was built with, so a change of options
# builds afresh and an unchanged one is reused.

windows_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_root=$(cd "$windows_scripts/../.." && pwd)

mingw_host=x86_64-w64-mingw32

# The upstream version of a Debian package on this machine: the installed
# one, or else the one apt would install. Empty when apt knows none.
debian_upstream_version() {
    local version
    version=$(dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true)
    [[ -n $version ]] || version=$(apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ && $2 != "(none)" {print $2}')
    version=${version#*:}       # epoch
    echo "${version%%[+~-]*}"   # Debian's repack and revision
}

# The toolkit and libpng for Windows are built from this Debian release's
# own sources, at the versions its Linux packages have (wxWidgets 3.2.2 on
# Debian 12, 3.2.8 on Debian 13).
wx_source_package=wxwidgets3.2
wx_version=${ORVANE_WX_VERSION:-$(debian_upstream_version libwxgtk3.2-dev)}
png_source_package=libpng1.6
png_version=${ORVANE_PNG_VERSION:-$(debian_upstream_version libpng-dev)}

# Only what the program uses: the base and core libraries, static, release,
# with PNG (the copy's picture and an export) and the SVG drawing (an
# export). The rest of the toolkit is left out to keep the build short.
wx_configure_options=(
    --disable-shared --enable-optimise --enable-unicode
    --with-msw --with-zlib=sys --with-libpng=sys --enable-svg
    --without-libjpeg --without-libtiff --without-liblzma
    --without-expat --without-regex --without-opengl --without-libcurl
    --without-winhttp --without-nanosvg --without-libmspack
    --disable-xrc --disable-html --disable-htmlhelp --disable-help
    --disable-stc --disable-aui --disable-webview --disable-ribbon
    --disable-propgrid --disable-richtext --disable-mediactrl --disable-sockets
    --disable-ipv6 --disable-url --disable-protocols --disable-fs_inet
    --disable-webrequest --disable-arttango --disable-sound --disable-tests
)

wx_options_hash=$(printf '%s\n' "$mingw_host" "png $png_version" "${wx_configure_options[@]}" | sha256sum | cut -c1-12)
orvane_windows_cache=${ORVANE_WINDOWS_CACHE:-/var/cache/orvane-wxmsw}
wx_prefix=$orvane_windows_cache/$wx_version-$wx_options_hash
wx_config=$wx_prefix/bin/wx-config

windows_build_dir=${ORVANE_WINDOWS_BUILD_DIR:-$repo_root/build-windows}

# Wine runs in a prefix of its own, quiet, 64-bit.
export WINEPREFIX=${ORVANE_WINEPREFIX:-$orvane_windows_cache/wineprefix}
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

run_as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        command -v sudo >/dev/null || { echo "Need root or sudo for: $*" >&2; return 1; }
        sudo "$@"
    fi
}
