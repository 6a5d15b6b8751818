#!/usr/bin/env bash
# The program starts quietly, with nothing on stderr and no window but the
# main one, and Ctrl-X ends it at once with status 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_orvane
# A paint has run once the page can be copied.
copy_page

[[ ! -s $work_dir/stderr ]] || fail "the program wrote to stderr"
others=$(xdotool search --onlyvisible --pid "$orvane_pid" --name . | grep -vx "$window" || true)
[[ -z $others ]] || fail "windows other than the main one are open: $others"

press ctrl+x
wait_for_exit
[[ $exit_status == 0 ]] || fail "Ctrl-X ended the program with status $exit_status"

echo "PASS"
