#!/usr/bin/env bash
# cpack -G DEB: the package carries the program, the desktop files, the
# copyright file and the changelog; its dependencies come from the libraries
# it links; the program inside it starts against the system's libraries; and
# lintian finds no fault in it but the warnings allowed below.
# The build tree's package is the release's but for the toolkit's assertions
# (ORVANE_TOOLKIT_ASSERTS), which lintian cannot see: cpack strips the
# program either way.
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

doc=./usr/share/doc/orvane
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/orvane ./usr/libexec/orvane/orvane-window.so ./usr/share/applications/org.orvane.Orvane.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg \
            ./usr/share/metainfo/org.orvane.Orvane.metainfo.xml $doc/copyright $doc/changelog.Debian.gz \
            ./usr/share/man/man1/orvane.1.gz; do
    grep -q " $file\$" <<<"$contents" || { echo "package lacks $file"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/orvane" --help >"$work/help.txt" 2>&1
grep -q -- "--help" "$work/help.txt" || { cat "$work/help.txt"; exit 1; }

# The changelog is compressed as gzip -9n makes it: no file name and no time
# stamp in the header (flags 0, time 0), best compression (extra flags 2).
changelog=$work/root/$doc/changelog.Debian.gz
header=$(od -An -tx1 -N9 "$changelog" | tr -d ' \n')
[[ $header == 1f8b08000000000002 ]] || { echo "changelog.Debian.gz is not gzip -9n: header $header"; exit 1; }
gzip -dc "$changelog" >"$work/changelog"
package_version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[[ $changelog_version == "$package_version" ]] ||
    { echo "the changelog's newest entry is $changelog_version, the package $package_version"; exit 1; }

# lintian: no error, and no warning but these, each with its reason.
allowed_warnings=(
    # The first changelog entry closes no bug: the package is not uploaded to
    # Debian, so there is no bug asking for it (an ITP) to close.
    initial-upload-closes-no-bugs
)
# --fail-on none: the verdict is read from the report; a status other than 0
# is lintian failing to run. As root it says so on stderr.
report=$(lintian --fail-on none "$deb" 2> >(grep -v 'running with root privileges' >&2))
echo "lintian $(lintian --print-version): ${report:-no remark}"
faults=$(grep -E '^[EW]: ' <<<"$report" || true)
for tag in "${allowed_warnings[@]}"; do
    faults=$(grep -vE "^W: [^ ]+ $tag( |$)" <<<"$faults" || true)
done
[[ -z "$faults" ]] || { echo "lintian faults not allowed:"; echo "$faults"; exit 1; }
echo "debian package ok"
