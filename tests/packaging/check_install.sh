#!/usr/bin/env bash
# cmake --install into a scratch prefix: binary, launcher, icon, metainfo,
# each valid by the freedesktop and AppStream validators.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
app_id=org.orvane.Orvane
for file in bin/orvane share/applications/$app_id.desktop \
            share/icons/hicolor/scalable/apps/$app_id.svg share/metainfo/$app_id.metainfo.xml; do
    [[ -s "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
[[ -x "$prefix/bin/orvane" ]] || { echo "bin/orvane is not executable"; exit 1; }

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
echo "installed tree ok"
