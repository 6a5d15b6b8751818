#!/usr/bin/env bash
# Fetches Debian's source of a package with `apt-get source` through an apt
# configuration of its own: a deb-src entry made from the Debian source this
# machine already uses, with private lists and cache, so the machine's own
# apt state stays as it was. Fails unless the source has the upstream
# version asked for (the one this release's binary packages have).
# A mirror that lacks the Debian revision's own files (a partial mirror or
# an offline cache) may still hold the upstream tarball that the index
# names for it: then that is unpacked, without Debian's changes, and a
# note on standard error says so.
# Usage: fetch-debian-source.sh PACKAGE VERSION DIR
#   unpacks into DIR/PACKAGE-VERSION... and prints that directory
set -euo pipefail
# shellcheck source=settings.sh
source "$(dirname "$0")/settings.sh"

usage="usage: fetch-debian-source.sh PACKAGE VERSION DIR"
package=${1:?$usage}
version=${2:?$usage}
dest=${3:?$usage}
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)

apt_root=$(mktemp -d "${TMPDIR:-/tmp}/orvane-apt.XXXXXX")
trap 'rm -rf "$apt_root"' EXIT
mkdir -p "$apt_root/sources.list.d" "$apt_root/lists/partial" "$apt_root/cache/archives/partial"

# One deb-src stanza from the first configured Debian archive (not the
# security or updates suites, which hold no source of this release's
# toolkit), in deb822 form or from a one-line entry.
derive_from_deb822() {
    awk -v RS= -v ORS='\n\n' '
        /(^|\n)Types:[^\n]*deb([ \t\n]|$)/ && !/security/ {
            uri = ""; suite = ""; signed = ""
            n = split($0, lines, "\n")
            for (i = 1; i <= n; i++) {
                if (lines[i] ~ /^URIs:/) { split(lines[i], f, /[ \t]+/); uri = f[2] }
                if (lines[i] ~ /^Suites:/) {
                    m = split(lines[i], f, /[ \t]+/)
                    for (j = 2; j <= m; j++) if (suite == "" && f[j] !~ /-/) suite = f[j]
                }
                if (lines[i] ~ /^Signed-By:/) { split(lines[i], f, /[ \t]+/); signed = f[2] }
            }
            if (uri != "" && suite != "") {
                print "Types: deb-src\nURIs: " uri "\nSuites: " suite "\nComponents: main" \
                      (signed != "" ? "\nSigned-By: " signed : "")
                exit
            }
        }' "$1"
}
derive_from_one_line() {
    awk '$1 == "deb" && $0 !~ /security/ {
            options = ""; i = 2
            if ($2 ~ /^\[/) { while ($i !~ /\]$/) { options = options $i " "; i++ } options = options $i " "; i++ }
            if ($(i + 1) ~ /-/) next
            print "deb-src " options $i " " $(i + 1) " main"; exit
        }' "$1"
}

stanza=""
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" && -z "$stanza" ]] && stanza=$(derive_from_deb822 "$file")
done
if [[ -n "$stanza" ]]; then
    printf '%s\n' "$stanza" >"$apt_root/sources.list.d/toolkit-source.sources"
    : >"$apt_root/sources.list"
else
    line=""
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$file" && -z "$line" ]] && line=$(derive_from_one_line "$file")
    done
    [[ -n "$line" ]] || { echo "No Debian source configured in /etc/apt" >&2; exit 1; }
    printf '%s\n' "$line" >"$apt_root/sources.list"
fi

private_apt=(
    -o "Dir::Etc::SourceList=$apt_root/sources.list"
    -o "Dir::Etc::SourceParts=$apt_root/sources.list.d"
    -o "Dir::State::Lists=$apt_root/lists"
    -o "Dir::Cache=$apt_root/cache"
    -o "APT::Sandbox::User=$(id -un)"
    -o "Debug::NoLocking=true"
)
apt-get "${private_apt[@]}" update -qq
cd "$dest"

# The upstream tarball the index names, checked against its hash, unpacked
# where dpkg-source would put the source.
unpack_upstream_tarball() {
    local orig uri file hash upstream
    # Listed from a directory without the files, or apt leaves them out.
    orig=$(cd "$apt_root" && apt-get "${private_apt[@]}" source --print-uris -qq "$package" |
        awk '$2 ~ /\.orig\.tar\./')
    [[ $(wc -l <<<"$orig") == 1 && -n $orig ]] || return 1
    read -r uri file _ hash <<<"$orig"
    uri=${uri//\'/}
    upstream=${file#"${package}_"}
    upstream=${upstream%%.orig.tar.*}
    /usr/lib/apt/apt-helper "${private_apt[@]}" download-file "$uri" "$file" "$hash" >/dev/null &&
        mkdir "$package-$upstream" &&
        tar -xf "$file" -C "$package-$upstream" --strip-components=1 || return 1
    echo "note: Debian's files of $package are not on the mirror; using its upstream tarball $file, without Debian's changes" >&2
}

if ! apt-get "${private_apt[@]}" source -qq "$package" >/dev/null 2>"$apt_root/errors"; then
    unpack_upstream_tarball || { cat "$apt_root/errors" >&2; exit 1; }
fi
source_dir=$(find "$dest" -maxdepth 1 -type d -name "$package-$version*" | head -n 1)
[[ -n "$source_dir" ]] || { echo "apt-get source gave no $package $version" >&2; exit 1; }
echo "$source_dir"
