#!/usr/bin/env bash
# The installed program under wine: its window's title, UP stepping Pe by
# one dB as the copied metafile shows, the metafile's fonts fixed-pitch,
# every pass in the copy in dynamic mode with a bitmap and a PNG of one
# size beside it, the help box on F1, and Ctrl-X ending it with status 0,
# the picture staying on the clipboard; then its command line without a
# display: an exported metafile and the figures. Between them, the two
# saves of the File menu.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"

install_orvane
start_orvane

copy_page
expect_text "Pe    = -50.00 dBm"
expect_fact "rectangles 1"
expect_fact "trace-polylines 1"
# FIXED_PITCH | FF_MODERN, so that a reader keeps the panel's columns.
grep -q '^font ' "$work_dir/clipboard" || fail "the copied metafile creates no font"
if grep '^font ' "$work_dir/clipboard" | grep -vqx 'font 0x31'; then
    fail "a font of the copied metafile is not fixed-pitch: $(grep '^font ' "$work_dir/clipboard" | tr '\n' ' ')"
fi

press Up
copy_page
expect_text "Pe    = -49.00 dBm"

# Wine, unlike Windows, also opens the menu bar when Alt comes up after
# an accelerator took the key; Escape closes it again.
press alt+d Escape
copy_page
expect_text "Pe    = -49.00 dBm"
# Dynamic mode's picture says so, and holds what is seen: the frame once
# and the last pass's trace.
grep -q '^description Orvane .* | BPSK 10Mb/s signal with added white noise (.*dynamic on' "$work_dir/clipboard" ||
    fail "the metafile's description: $(grep '^description' "$work_dir/clipboard")"
expect_fact "rectangles 1"
expect_fact "trace-polylines 1"
bitmap_size=$(sed -n 's/^bitmap \([1-9][0-9]*\)x-\{0,1\}\([1-9][0-9]*\)$/\1x\2/p' "$work_dir/clipboard")
[[ -n $bitmap_size ]] || fail "no bitmap beside the metafile: $(grep '^bitmap' "$work_dir/clipboard")"
expect_fact "png $bitmap_size"
largest=$(sed -n 's/^largest-coordinate //p' "$work_dir/clipboard")
((largest < 100000)) || fail "a place in the picture lies $largest units from the page"

help_box_is_shown() {
    window_named '^Orvane Help $'
}
help_box_is_gone() {
    ! help_box_is_shown
}
press F1
wait_until help_box_is_shown || fail "F1 opened no \"Orvane Help \" box"
press Return
wait_until help_box_is_gone || fail "the help box did not close on Return"

xdotool windowfocus --sync "$window"
press ctrl+x
status=0
wait "$orvane_pid" || status=$?
orvane_pid=""
((status == 0)) || fail "Ctrl-X ended the program with status $status"

read_clipboard
expect_fact "metafile yes"
expect_text "Pe    = -49.00 dBm"

# File, Save page as… (Ctrl-S) and Save trace as… (Ctrl-T), through wine's
# own file dialog, which starts in the current folder: a name typed in it
# and Return. The first paint of --seed 7 as a metafile that names the
# seed, then the trace of the paint after it (the dialog's closing paints
# anew).
saves=$work_dir/saves
mkdir "$saves"
cd "$saves" || fail "no folder $saves"
start_orvane --seed 7
file_is_there() { [[ -s $1 ]]; }
# Sets $dialog to a shown window named $1. The search is asked again and
# again rather than left to wait: wine makes and drops windows meanwhile,
# and a search that meets one as it goes ends in an X error.
dialog=""
dialog_is_shown() {
    dialog=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [[ -n $dialog ]]
}
save_with_dialog() {
    local key=$1 dialog_name=$2 file_name=$3
    xdotool windowfocus --sync "$window"
    press "$key"
    wait_until dialog_is_shown "$dialog_name" || fail "$key opened no window named '$dialog_name'"
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 50 "$file_name"
    press Return
}
save_with_dialog ctrl+s '^Save page as$' page.emf
wait_until file_is_there page.emf || fail "Ctrl-S and page.emf saved nothing"
"$windows_scripts/wine-run.sh" "$CLIPBOARD_READER" --file page.emf >"$work_dir/clipboard" ||
    fail "the saved page.emf is no metafile"
expect_text "Pe    = -50.00 dBm"
expect_fact "trace-polylines 1"
grep -q '^description Orvane .*seed 7' "$work_dir/clipboard" ||
    fail "the first paint's metafile does not name seed 7: $(grep '^description' "$work_dir/clipboard")"
save_with_dialog ctrl+t '^Save trace as$' trace
wait_until file_is_there trace.csv || fail "Ctrl-T and trace saved no trace.csv"
rows=$(awk 'NR > 1 && $0 == "" { exit } NR > 1 { n++ } END { print n + 0 }' trace.csv)
((rows == 16515)) || fail "the saved trace has $rows rows of samples, not 16515"
grep -q '^marker,name,' trace.csv || fail "the saved trace has no markers"
xdotool windowfocus --sync "$window"
press ctrl+x
status=0
wait "$orvane_pid" || status=$?
orvane_pid=""
((status == 0)) || fail "Ctrl-X after the saves ended the program with status $status"
cd "$work_dir" || fail "no folder $work_dir"
# The command line, with no display: a metafile whose texts hold the panel,
# and the figures, printed to the console the program was started from.
(cd "$work_dir" && DISPLAY="" "$windows_scripts/wine-run.sh" "$INSTALLED_PROGRAM" --seed 3 \
    --amplitude 3.16 --export page.emf --figures=csv >"$work_dir/figures" 2>"$work_dir/stderr") ||
    fail "orvane --export page.emf --figures=csv failed"
"$windows_scripts/wine-run.sh" "$CLIPBOARD_READER" --file "$work_dir/page.emf" >"$work_dir/clipboard" ||
    fail "--export page.emf wrote no metafile"
expect_text "A =  3.16 mV (50.0 ohm), No = -157.0 dBm/Hz"
expect_text "Pe    = -40.01 dBm"
expect_fact "trace-polylines 1"
[[ $(head -n 1 "$work_dir/figures") == "auto scale,dynamic,seed,A [mV],"* ]] ||
    fail "--figures=csv printed no header: $(head -c 200 "$work_dir/figures")"
[[ $(sed -n 2p "$work_dir/figures") == 0,0,3,3.16,* ]] ||
    fail "--figures=csv printed no row of the figures: $(sed -n 2p "$work_dir/figures")"

# An export over a hidden file replaces it and keeps it hidden.
(cd "$work_dir" && "$windows_scripts/wine-run.sh" attrib +h page.emf &&
    DISPLAY="" "$windows_scripts/wine-run.sh" "$INSTALLED_PROGRAM" --seed 4 --export page.emf) ||
    fail "orvane --export over a hidden page.emf failed"
# attrib prints the attribute letters, then the full name ("A   H   Z:\...").
attributes=$(cd "$work_dir" && "$windows_scripts/wine-run.sh" attrib page.emf |
    sed -n 's/^\(.*\)[A-Z]:\\.*page\.emf$/\1/p')
[[ $attributes == *H* ]] || fail "the exported page.emf is no longer hidden: '$attributes'"

echo "PASS"
