#!/usr/bin/env bash
# An export over what is already there: a file keeps its permission bits;
# a symbolic link stays a link and the file it leads to is replaced; a hard
# link keeps the old contents; what is no regular file, or a link to
# nothing, is refused with one line and status 1, and then nothing at all
# has changed. With "group", only the case of a file whose group is not the
# user's own: it keeps its group. That needs root (the group daemon) or a
# group of the user's besides the main one; without, it is skipped and says
# why.
# Usage: file_replacing.sh ORVANE [group]
set -euo pipefail
orvane=$(realpath "$1")
only=${2:-}
[[ -z $only || $only == group ]] || { echo "usage: $0 ORVANE [group]" >&2; exit 2; }
readonly SKIP_STATUS=77  # CTest's SKIP_RETURN_CODE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }

# A group the file can be given that is not the one a new file gets.
other_group=daemon
if [[ $(id -u) -ne 0 ]]; then
    other_group=$(id -Gn | tr ' ' '\n' | grep -vx "$(id -gn)" | head -n 1 || true)
fi
if [[ $only == group && -z $other_group ]]; then
    echo "SKIP: not root, and the user has no group but the main one to give the file"
    exit "$SKIP_STATUS"
fi

# name | what is made at page.svg first | status | standard error | what holds after
cases=(
    "mode 600|printf old >page.svg; chmod 600 page.svg|0||[[ \$(stat -c %a page.svg) == 600 ]]"
    "mode 640|printf old >page.svg; chmod 640 page.svg|0||[[ \$(stat -c %a page.svg) == 640 ]]"
    "group|printf old >page.svg; chgrp \$other_group page.svg; chmod 640 page.svg|0||[[ \$(stat -c %G:%a page.svg) == \$other_group:640 ]]"
    "link|mkdir real; printf old >real/page.svg; ln -s real/page.svg page.svg|0||[[ -L page.svg && \$(readlink page.svg) == real/page.svg && \$(ls real) == page.svg ]] && grep -q '<svg' real/page.svg"
    "hard link|printf old >page.svg; ln page.svg other.svg|0||[[ \$(<other.svg) == old ]] && grep -q '<svg' page.svg"
    "link to nothing|ln -s missing.svg page.svg|1|orvane: cannot write page.svg: is a symbolic link to nothing: missing.svg|[[ ! -e missing.svg ]]"
    "fifo without --format|mkfifo page.svg|2|orvane: page.svg is no regular file: --format says the picture's format|[[ -p page.svg ]]"
    "directory|mkdir page.svg|1|orvane: cannot write page.svg: is a directory|[[ -d page.svg ]]"
    "link to a directory|mkdir real; ln -s real page.svg|1|orvane: cannot write page.svg: is a directory|[[ -L page.svg ]]"
)

# Everything in the current directory: names, kinds, modes, owners, link
# targets and contents.
state() {
    find . -printf '%p %y %m %u:%g %l\n' | sort
    find . -type f -exec md5sum {} + | sort
}

for case in "${cases[@]}"; do
    IFS='|' read -r name setup want_status says holds <<<"$case"
    # The group case runs alone, as its own test.
    if [[ $name == group ]]; then [[ $only == group ]] || continue; else [[ -z $only ]] || continue; fi
    dir=$(mktemp -d "$work/case.XXXXXX")
    cd "$dir"
    printf 'bystander' >kept.txt
    eval "$setup"
    before=$(state)
    status=0
    timeout 60 "$orvane" --seed 3 --export page.svg 2>"$work/err" || status=$?
    [[ $status == "$want_status" ]] || fail "$name: status $status, not $want_status ($(<"$work/err"))"
    if [[ -n $says ]]; then
        [[ $(wc -l <"$work/err") == 1 && $(<"$work/err") == "$says" ]] ||
            fail "$name: said '$(<"$work/err")', not '$says'"
        [[ $(state) == "$before" ]] || fail "$name: the failed export changed $(diff <(echo "$before") <(state))"
    else
        [[ ! -s $work/err ]] || fail "$name: said $(<"$work/err")"
        [[ $(find . -name '*.svg.*') == "" ]] || fail "$name: left $(find . -name '*.svg.*')"
    fi
    eval "$holds" || fail "$name: after the export, $holds does not hold"
    [[ $(<kept.txt) == bystander ]] || fail "$name: the file beside it changed"
    cd "$work"
done
echo "PASS"
