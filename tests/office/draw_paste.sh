#!/usr/bin/env bash
# LibreOffice Draw's plain Paste takes the copied page as its PDF: one vector
# graphic at the page's size. LibreOffice runs on the test's X display with
# its own X11 clipboard (the gen plugin), in a private profile, and is ended
# over UNO; whatever of it is left at the end is killed.
# Usage: draw_paste.sh ORVANE [dynamic]: with "dynamic", the copy is taken in
# dynamic mode (85 passes).
mode=${2:-one-pass}
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

# The interpreter python3-uno is built for, whatever python3 comes first in
# the PATH.
python=/usr/bin/python3
if ! command -v soffice >/dev/null || ! "$python" -c 'import uno' 2>/dev/null; then
    fail "LibreOffice Draw or python3-uno is missing: scripts/install-deps.sh test installs them"
fi

# LibreOffice's start (a first start in a new profile is slow) and the paste.
readonly OFFICE_SECONDS=400
# How long LibreOffice may take to end once asked.
readonly OFFICE_END_SECONDS=60

# soffice is started as the leader of a session of its own, so that all it
# starts can be found by that session.
office_pid=""
office_processes() {
    pgrep -s "$office_pid" || true
}
office_has_ended() {
    [[ -z $(office_processes) ]]
}

# The pipes LibreOffice listens on: it makes them in /tmp, whatever TMPDIR
# says, and leaves them there when it is killed.
office_pipes() {
    local pid fd inodes=()
    for pid in $(office_processes); do
        for fd in /proc/"$pid"/fd/*; do
            [[ $(readlink "$fd") =~ ^socket:\[([0-9]+)\]$ ]] && inodes+=("${BASH_REMATCH[1]}")
        done 2>/dev/null
    done
    ((${#inodes[@]})) || return 0
    awk -v inodes=" ${inodes[*]} " 'index(inodes, " " $7 " ") && $8 ~ /^\/tmp\/OSL_PIPE_/ { print $8 }' \
        /proc/net/unix | sort -u
}

stop_office() {
    local pipes
    [[ -n $office_pid ]] || return 0
    mapfile -t pipes < <(office_pipes)
    pkill -KILL -s "$office_pid" || true
    wait "$office_pid" 2>/dev/null || true
    step_timeout_seconds=10 wait_until office_has_ended || true
    rm -f "${pipes[@]}"
}
cleanup_steps+=(stop_office)

profile=$work_dir/office-profile
mkdir -p "$profile/user" "$work_dir/office-tmp"
cp "$here/registrymodifications.xcu" "$profile/user/"
pipe=orvane-office-$$
SAL_USE_VCLPLUGIN=gen TMPDIR=$work_dir/office-tmp setsid soffice \
    -env:UserInstallation="file://$profile" --nologo --nodefault --norestore --nolockcheck \
    --accept="pipe,name=$pipe;urp;" >"$work_dir/office.log" 2>&1 &
office_pid=$!

# LibreOffice starts meanwhile; it opens no window before the paste.
start_orvane
[[ $mode == dynamic ]] && press alt+d
copy_page
[[ $(page_dynamic_mode) == "$([[ $mode == dynamic ]] && echo on || echo off)" ]] ||
    fail "the copy was not taken in $mode mode"
read -r width height < <(sed -n 's/.*<svg [^>]*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' \
    "$work_dir/page.svg" | head -n 1)
[[ -n ${height:-} ]] || fail "the copied SVG has no width and height"
echo "The copy: $width x $height px"

started=$SECONDS
timeout "$OFFICE_SECONDS" "$python" "$here/draw_paste.py" "$pipe" "$width" "$height" ||
    { cat "$work_dir/office.log" >&2; fail "Draw's paste of the copy"; }
echo "LibreOffice started and pasted in $((SECONDS - started)) s"
step_timeout_seconds=$OFFICE_END_SECONDS wait_until office_has_ended ||
    fail "LibreOffice did not end: $(office_processes | tr '\n' ' ')"
wait "$office_pid" || true
office_pid=""

# Orvane, having served the paste, ends by its own key.
xdotool windowfocus --sync "$window"
press ctrl+x
wait_for_exit
((exit_status == 0)) || fail "Orvane ended with status $exit_status"
echo "PASS"
