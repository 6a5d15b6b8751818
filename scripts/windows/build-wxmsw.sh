#!/usr/bin/env bash
# Builds the toolkit for Windows (wxMSW, static, release) from Debian's
# source into the cache, unless a build with the same version and options
# is there already. Prints the toolkit's install prefix.
set -euo pipefail
source "$(dirname "$0")/settings.sh"

if [[ -x "$wx_config" ]]; then
    echo "$wx_prefix"
    exit 0
fi

mkdir -p "$orvane_windows_cache"
work=$(mktemp -d "$orvane_windows_cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log
started=$SECONDS

echo "Building wxMSW $wx_version into $wx_prefix (a few minutes, once)" >&2
source_dir=$("$windows_scripts/fetch-wx-source.sh" "$work/src")
mkdir -p "$work/obj"
staging=$work/prefix
if ! (
    cd "$work/obj"
    "$source_dir/configure" --host="$mingw_host" --build="$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)" \
        --prefix="$wx_prefix" "${wx_configure_options[@]}"
    make -j"${ORVANE_JOBS:-2}"
    make install DESTDIR="$staging"
) >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "wxMSW build failed" >&2
    exit 1
fi

# Move the finished tree into place in one step, so an interrupted build
# never leaves a half-filled cache entry behind.
mkdir -p "$(dirname "$wx_prefix")"
rm -rf "$wx_prefix"
mv "$staging$wx_prefix" "$wx_prefix"
echo "wxMSW built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" >&2
echo "$wx_prefix"
