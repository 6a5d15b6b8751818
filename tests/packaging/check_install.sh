#!/usr/bin/env bash
# cmake --install into a scratch prefix: binary, launcher, icon, metainfo,
# copyright file and changelog; the launcher passes its validator without a
# remark, the metainfo AppStream's, and the two agree on the categories; the
# metainfo and the copyright file agree on the licence.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
app_id=org.orvane.Orvane
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
copyright=$prefix/share/doc/orvane/copyright
for file in bin/orvane libexec/orvane/orvane-window.so share/applications/$app_id.desktop share/icons/hicolor/scalable/apps/$app_id.svg \
            share/metainfo/$app_id.metainfo.xml share/doc/orvane/copyright share/doc/orvane/changelog.Debian.gz; do
    [[ -s "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
[[ -x "$prefix/bin/orvane" ]] || { echo "bin/orvane is not executable"; exit 1; }

# desktop-file-validate fails on errors only: its warnings and hints count too.
remarks=$(desktop-file-validate "$desktop" 2>&1) || { echo "$remarks"; exit 1; }
[[ -z "$remarks" ]] || { echo "desktop-file-validate: $remarks"; exit 1; }
echo "desktop-file-validate: no remark"

# --no-net: the URLs are not fetched. The metainfo follows AppStream 1.0
# (<developer id>), which AppStream 0.16 (Debian 12) does not know and
# reports at info level; there only warnings and errors fail.
validate_options=(--no-net)
appstream_major=$(appstreamcli --version | grep -oE '[0-9]+' | head -n 1)
if ((appstream_major >= 1)); then
    validate_options+=(--strict)
fi
appstreamcli validate "${validate_options[@]}" "$metainfo"

# The categories of the desktop entry and of the metainfo, sorted.
desktop_categories=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort | paste -sd ' ')
metainfo_categories=$(sed -n 's:.*<category>\(.*\)</category>.*:\1:p' "$metainfo" | sort | paste -sd ' ')
if [[ -z "$desktop_categories" || "$desktop_categories" != "$metainfo_categories" ]]; then
    echo "categories differ: desktop entry [$desktop_categories], metainfo [$metainfo_categories]"
    exit 1
fi

metainfo_license=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
# The program's own licence: that of the stanza of all files (Files: *).
copyright_license=$(sed -n '/^Files: \*$/,/^$/s/^License: //p' "$copyright")
if [[ -z "$metainfo_license" || "$metainfo_license" != "$copyright_license" ]]; then
    echo "licences differ: metainfo [$metainfo_license], copyright file [$copyright_license]"
    exit 1
fi
echo "installed tree ok: categories $desktop_categories, licence $metainfo_license"
