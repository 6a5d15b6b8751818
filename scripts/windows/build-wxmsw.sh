#!/usr/bin/env bash
# Builds the toolkit for Windows (wxMSW, static, release) from Debian's
# source into the cache, unless a build with the same version and options
# is there already; libpng, which it draws PNG pictures with, is built
# first from Debian's source into the same prefix. Prints the toolkit's
# install prefix.
set -euo pipefail
# shellcheck source=settings.sh
source "$(dirname "$0")/settings.sh"

if [[ -x "$wx_config" ]]; then
    echo "$wx_prefix"
    exit 0
fi
[[ -n $wx_version && -n $png_version ]] ||
    { echo "apt knows no libwxgtk3.2-dev or libpng-dev here: run apt-get update" >&2; exit 1; }

mkdir -p "$orvane_windows_cache"
work=$(mktemp -d "$orvane_windows_cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log
started=$SECONDS
jobs=${ORVANE_JOBS:-$(nproc)}

echo "Building wxMSW $wx_version with libpng $png_version into $wx_prefix (minutes, once)" >&2
# Both are installed into a staging copy of the prefix; the toolkit finds
# libpng there through the compiler's search paths.
staging=$work/prefix
staged=$staging$wx_prefix
# Every step stops the build when it fails: set -e has no effect in a
# subshell whose status is tested. What the source fetch says goes past the
# log (fd 3), so that a source without Debian's changes is seen.
build_both() {
    local png_source wx_source
    png_source=$("$windows_scripts/fetch-debian-source.sh" \
        "$png_source_package" "$png_version" "$work/src" 2>&3) || return
    mkdir -p "$work/png" && cd "$work/png" || return
    "$png_source/configure" --host="$mingw_host" --prefix="$wx_prefix" \
        --disable-shared --enable-static --disable-tests --disable-tools || return
    make -j"$jobs" || return
    make install DESTDIR="$staging" || return

    wx_source=$("$windows_scripts/fetch-debian-source.sh" \
        "$wx_source_package" "$wx_version" "$work/src" 2>&3) || return
    mkdir -p "$work/obj" && cd "$work/obj" || return
    "$wx_source/configure" --host="$mingw_host" --build="$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)" \
        --prefix="$wx_prefix" "${wx_configure_options[@]}" \
        CPPFLAGS="-I$staged/include" LDFLAGS="-L$staged/lib" || return
    make -j"$jobs" || return
    make install DESTDIR="$staging"
}
if ! (build_both) 3>&2 >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "wxMSW build failed" >&2
    exit 1
fi

# The program links libpng from the prefix itself.
sed -i "s|$staged|$wx_prefix|g" "$staged/bin/wx-config" "$staged"/lib/wx/config/* 2>/dev/null || true

# Move the finished tree into place in one step, so an interrupted build
# never leaves a half-filled cache entry behind.
mkdir -p "$(dirname "$wx_prefix")"
rm -rf "$wx_prefix"
mv "$staged" "$wx_prefix"
echo "wxMSW built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
echo "$wx_prefix"
