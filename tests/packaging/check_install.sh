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
# The program has no web site, so its metainfo names no homepage. AppStream
# 1.0 warns about that, and a warning fails validation: there it is counted
# as a note instead. Older validators do not know the check at all.
validate_options=(--no-net)
appstream_major=$(appstreamcli --version | grep -oE '[0-9]+' | head -n 1)
if ((appstream_major >= 1)); then
    validate_options+=(--override=url-homepage-missing=info)
fi
appstreamcli validate "${validate_options[@]}" "$prefix/share/metainfo/$app_id.metainfo.xml"
echo "installed tree ok"
