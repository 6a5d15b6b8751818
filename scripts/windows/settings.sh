# Settings shared by the Windows build scripts; sourced, not run.
# The wxMSW build lands in a cache outside the clone, keyed by the toolkit's
# version and by the options it was built with, so a change of options
# builds afresh and an unchanged one is reused.

windows_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_root=$(cd "$windows_scripts/../.." && pwd)

mingw_host=x86_64-w64-mingw32
wx_source_package=wxwidgets3.2
wx_version=3.2.2

# Only what the program uses: the base and core libraries, static, release.
# The rest of the toolkit is left out to keep the build short.
wx_configure_options=(
    --disable-shared --enable-optimise --enable-unicode
    --with-msw --with-zlib=sys
    --without-libpng --without-libjpeg --without-libtiff --without-liblzma
    --without-expat --without-regex --without-opengl --without-libcurl
    --without-winhttp --without-nanosvg --without-libmspack
    --disable-xrc --disable-html --disable-htmlhelp --disable-help
    --disable-svg --disable-stc --disable-aui --disable-webview --disable-ribbon
    --disable-propgrid --disable-richtext --disable-mediactrl --disable-sockets
    --disable-ipv6 --disable-url --disable-protocols --disable-fs_inet
    --disable-webrequest --disable-arttango --disable-sound --disable-tests
)

wx_options_hash=$(printf '%s\n' "$mingw_host" "${wx_configure_options[@]}" | sha256sum | cut -c1-12)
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
