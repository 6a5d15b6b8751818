# shellcheck shell=bash
# Steps shared by the shell tests of the real program: under X11 and
# Wayland, the storm, and the installed Windows program. The sourcing
# script sets $work_dir (where the program's standard error goes, as
# $work_dir/stderr) and $step_timeout_seconds before it calls them.
# shellcheck disable=SC2154

# Ends the test as failed, showing the program's standard error if any.
fail() {
    echo "FAIL: $*" >&2
    if [[ -s $work_dir/stderr ]]; then
        echo "--- orvane's stderr:" >&2
        cat "$work_dir/stderr" >&2
    fi
    exit 1
}

# Runs "$@" every tenth of a second until it succeeds; false after the timeout.
wait_until() {
    local deadline=$((SECONDS + step_timeout_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
