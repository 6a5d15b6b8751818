#!/usr/bin/env bash
# Copies that meet trouble end cleanly and leave no temporary file behind:
# no place for temporary files (every format is drawn in memory, the
# program goes on), two copies in a row, and a copy followed at once by
# Exit, in dynamic mode where a copy takes longest.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

temp_dir=$work_dir/tmp
mkdir "$temp_dir"

expect_no_temporary_files() {
    local left
    left=$(find "$temp_dir" -mindepth 1 | head -n 5)
    [[ -z $left ]] || fail "$1 left temporary files behind: $left"
}

# F1's box opens only once every key before it has been handled.
wait_for_earlier_keys() {
    open_and_close_box F1 "$HELP_BOX_NAME"
}

exit_cleanly() {
    press ctrl+x
    wait_for_exit
    [[ $exit_status == 0 ]] || fail "$1: Ctrl-X ended the program with status $exit_status"
    [[ ! -s $work_dir/stderr ]] || fail "$1: the program wrote to stderr"
}

# No place for temporary files: the copy needs none, and offers every
# format, each with the page in it.
TMPDIR=$work_dir/missing start_orvane
hold_clipboard_marker
press ctrl+c
wait_for_earlier_keys
offered=$(xclip -selection clipboard -t TARGETS -o | grep / | sort | tr '\n' ' ')
[[ $offered == "application/pdf image/png image/svg+xml " ]] ||
    fail "with no place for temporary files the copy should offer every format, offers: $offered"
xclip -selection clipboard -t application/pdf -o >"$work_dir/page.pdf"
pdftotext -layout "$work_dir/page.pdf" - | tr -s " " | grep "Pe = -50.00 dBm" >/dev/null ||
    fail "the PDF of a copy without temporary files lacks the panel"
xclip -selection clipboard -t image/svg+xml -o >"$work_dir/page.svg"
expect_text "Pe    = -50.00 dBm"
exit_cleanly "after a copy without temporary files"

# Two copies in a row: the clipboard holds a whole picture of the page.
TMPDIR=$temp_dir start_orvane
hold_clipboard_marker
press ctrl+c ctrl+c
wait_for_earlier_keys
clipboard_has_picture || fail "two copies in a row put no picture on the clipboard"
xclip -selection clipboard -t image/svg+xml -o >"$work_dir/page.svg"
expect_text "Pe    = -50.00 dBm"
grep -q '</svg>' "$work_dir/page.svg" || fail "the picture of the second copy is cut short"
expect_no_temporary_files "two copies"
exit_cleanly "after two copies"
expect_no_temporary_files "two copies and Exit"

# Copy, then Exit at once, with 85 passes to draw for the copy.
TMPDIR=$temp_dir start_orvane
press alt+d ctrl+c ctrl+x
wait_for_exit
[[ $exit_status == 0 ]] || fail "Exit right after a copy ended with status $exit_status"
[[ ! -s $work_dir/stderr ]] || fail "Exit right after a copy wrote to stderr"
expect_no_temporary_files "a copy followed at once by Exit"

echo "PASS"
