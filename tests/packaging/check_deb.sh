#!/usr/bin/env bash
# cpack -G DEB: the package carries the program and the desktop files, its
# dependencies come from the libraries it links, and the program inside it
# starts against the system's libraries.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/orvane_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libwxgtk3.2 libwxbase3.2 libstdc++6 libc6; do
    grep -q "$library" <<<"$depends" || { echo "Depends lacks $library"; exit 1; }
done

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/orvane ./usr/share/applications/org.orvane.Orvane.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg \
            ./usr/share/metainfo/org.orvane.Orvane.metainfo.xml; do
    grep -q " $file\$" <<<"$contents" || { echo "package lacks $file"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/orvane" --help >"$work/help.txt" 2>&1
grep -q -- "--help" "$work/help.txt" || { cat "$work/help.txt"; exit 1; }
echo "debian package ok"
