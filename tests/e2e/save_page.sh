#!/usr/bin/env bash
# File, "Save page as…" (Ctrl-S) and "Save trace as…" (Ctrl-T) save the
# drawing on the screen, not a new one, through the toolkit's file dialog:
# - the first paint of a seeded run, saved as SVG, PDF or trace, is what
#   the command line draws for that seed (texts, numbers, bytes), and the
#   trace's markers are the page's peak texts;
# - a PNG saved later is, pixel for pixel, the screenshot taken just before;
# - a file that is replaced keeps its mode;
# - a read-only folder gives a message box and leaves nothing.
# Each dialog's closing makes the canvas paint anew, with new noise, so a
# run's first paint is saved once; the later saves are checked against the
# screen itself.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
saves=$work_dir/saves
mkdir -p "$saves"
# The dialog starts in the current directory. GTK's file chooser keeps its
# own state in GSettings: in memory here.
cd "$saves" || fail "no folder $saves"
export GSETTINGS_BACKEND=memory

readonly SAVE_PAGE='^Save page as$'
readonly SAVE_TRACE='^Save trace as$'
readonly NOT_SAVED='^Not saved$'
readonly ROWS_PER_PASS=16515

# Presses $1 in the main window, waits for the dialog named $2 and types
# the name $3 with Return.
# Sets $shown to a shown window of the program named $1. The search is
# asked again and again rather than left to wait: one that meets a window
# as it goes away ends in an X error.
shown=""
program_shows() {
    shown=$(xdotool search --all --onlyvisible --pid "$orvane_pid" --name "$1" 2>/dev/null |
        head -n 1) || true
    [[ -n $shown ]]
}

type_in_dialog() {
    local key=$1 dialog_name=$2 file_name=$3 dialog
    xdotool windowfocus --sync "$window"
    press "$key"
    wait_until program_shows "$dialog_name" || fail "$key opened no window named '$dialog_name'"
    dialog=$shown
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 20 "$file_name"
    sleep 0.5
    press Return
}

# The same, and waits for the file $4 (the name, where not given) to be
# saved. GTK's name field may take a Return to close its completion list;
# if the dialog then still stands with the program idle and nothing saved,
# a second Return saves. A save in dynamic mode keeps the program busy
# for seconds, the dialog still on the screen.
save_with_dialog() {
    local saved=$saves/${4:-$3}
    type_in_dialog "$@"
    if ! step_timeout_seconds=3 wait_until file_is_there "$saved" && ! window_is_gone "$2" &&
        program_is_idle && [[ ! -e $saved ]]; then
        press Return
    fi
    wait_until file_is_there "$saved" || fail "$(basename "$saved") was not saved"
}


file_is_there() { [[ -s $1 ]]; }

expect_saved() {
    wait_until file_is_there "$saves/$1" || fail "$1 was not saved"
}

quit_orvane() {
    xdotool windowfocus --sync "$window"
    press ctrl+x
    wait_for_exit
}

# The texts of an SVG picture, one per line.
svg_texts() {
    grep -o '<text [^>]*>[^<]*</text>' "$1" | sed -e 's/^<text [^>]*>//' -e 's/<\/text>$//'
}

# The data rows of a trace's first table.
sample_rows() {
    awk 'NR > 1 && $0 == "" { exit } NR > 1 { n++ } END { print n + 0 }' "$1"
}

# "1 -50.00" for each marker the page writes a peak text for (1, 2, 4),
# from the trace's marker table and from the picture's peak texts.
trace_marker_levels() {
    awk -F, '/^marker,/ { table = 1; next } table && ($1 == 1 || $1 == 2 || $1 == 4) { printf "%s %.2f\n", $1, $6 }' "$1"
}
peak_text_levels() {
    svg_texts "$1" | sed -n 's/^\([0-9]\) pk: *\(-\?[0-9.]*\) dBm.*/\1 \2/p'
}

# --- The first paint of --seed 7 as SVG
# the first paint, then a PNG of a later paint, then
# that PNG replaced, keeping its mode.
"$ORVANE" --seed 7 --export "$work_dir/seed7.svg"
start_orvane --seed 7
save_with_dialog ctrl+s "$SAVE_PAGE" page.svg
expect_saved page.svg
diff <(svg_texts "$saves/page.svg") <(svg_texts "$work_dir/seed7.svg") >&2 ||
    fail "the saved SVG's texts are not those of the first paint of --seed 7"
grep -q '<desc>[^<]*seed 7' "$saves/page.svg" || fail "the SVG of the seeded first paint does not name seed 7"

wait_until program_is_idle || fail "the program did not settle"
import -window "$window" "$work_dir/screen.png"
save_with_dialog ctrl+s "$SAVE_PAGE" page.png
expect_saved page.png
python3 "$here/screen_page.py" "$work_dir/screen.png" "$saves/page.png" ||
    fail "the saved PNG is not the page on the screen"

chmod 600 page.png
before=$(md5sum <page.png)
wait_until program_is_idle || fail "the program did not settle"
import -window "$window" "$work_dir/screen.png"
# GTK asks whether to replace the file: Alt-R, its Replace button.
type_in_dialog ctrl+s "$SAVE_PAGE" page.png
page_replaced() { [[ $(md5sum <page.png) != "$before" ]]; }
sleep 1
press alt+r
if ! step_timeout_seconds=3 wait_until page_replaced; then
    press Return
    sleep 1
    press alt+r
    wait_until page_replaced || fail "page.png was not replaced"
fi
wait_until window_is_gone "$SAVE_PAGE" || fail "the dialog did not close"
[[ $(stat -c %a page.png) == 600 ]] || fail "the replaced page.png has mode $(stat -c %a page.png), not 600"
python3 "$here/screen_page.py" "$work_dir/screen.png" "$saves/page.png" ||
    fail "the replacing PNG is not the page on the screen"
quit_orvane

# --- The first paint of --seed 12345 as PDF: the panel's lines of the
# command line's picture for that seed, in a one-page PDF.
"$ORVANE" --seed 12345 --export "$work_dir/seed12345.svg" --trace=csv:"$work_dir/seed12345.csv"
start_orvane --seed 12345
save_with_dialog ctrl+s "$SAVE_PAGE" page.pdf
expect_saved page.pdf
pdfinfo page.pdf | grep -qE '^Pages: +1$' || fail "the saved PDF is not one page"
pdf_text=$(pdftotext -layout page.pdf - | tr -s ' ')
panel_lines=0
while IFS= read -r line; do
    [[ $line == *" = "* ]] || continue
    panel_lines=$((panel_lines + 1))
    grep -qF -- "$(tr -s ' ' <<<"$line" | sed 's/ *$//')" <<<"$pdf_text" ||
        fail "the saved PDF lacks the panel line '$line' of the first paint of --seed 12345"
done < <(svg_texts "$work_dir/seed12345.svg" | sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g')
((panel_lines >= 10)) || fail "only $panel_lines panel lines to look for"
quit_orvane

# --- The trace of a first paint: the command line's bytes for the seed,
# one pass, and its markers are the page's peak texts.
start_orvane --seed 12345
save_with_dialog ctrl+t "$SAVE_TRACE" trace trace.csv
expect_saved trace.csv
cmp trace.csv "$work_dir/seed12345.csv" || fail "the saved trace is not that of the first paint of --seed 12345"
[[ $(sample_rows trace.csv) == "$ROWS_PER_PASS" ]] || fail "the trace of one pass has $(sample_rows trace.csv) rows"
diff <(trace_marker_levels trace.csv) <(peak_text_levels "$work_dir/seed12345.svg") >&2 ||
    fail "the trace's markers are not the page's peak texts"
quit_orvane

# In dynamic mode: every pass's rows.
"$ORVANE" --seed 7 --dynamic --trace=csv:"$work_dir/dynamic.csv"
start_orvane --seed 7 --dynamic
save_with_dialog ctrl+t "$SAVE_TRACE" dynamic.csv
expect_saved dynamic.csv
[[ $(sample_rows dynamic.csv) == $((85 * ROWS_PER_PASS)) ]] ||
    fail "the trace in dynamic mode has $(sample_rows dynamic.csv) rows, not 85 x $ROWS_PER_PASS"
cmp dynamic.csv "$work_dir/dynamic.csv" || fail "the saved trace is not that of the first paint of --seed 7 --dynamic"
quit_orvane

# --- A read-only folder: a message box, and nothing written. Root may
# write anywhere, so it runs the program in a mount namespace of its own
# where the folder is mounted read-only.
read_only=$work_dir/read-only
mkdir "$read_only"
cd "$read_only" || fail "no folder $read_only"
if ((EUID == 0)); then
    guarded=$work_dir/guarded
    cat >"$guarded" <<EOF
#!/bin/sh
exec unshare --mount --propagation private \\
    sh -c 'mount --bind "\$0" "\$0" && mount -o remount,bind,ro "\$0" "\$0" && exec "\$@"' "\$PWD" "$ORVANE" "\$@"
EOF
    chmod +x "$guarded"
    ORVANE=$guarded
else
    chmod 555 "$read_only"
fi
start_orvane
type_in_dialog ctrl+s "$SAVE_PAGE" page.png
if ! step_timeout_seconds=5 wait_until program_shows "$NOT_SAVED"; then
    press Return
    wait_until program_shows "$NOT_SAVED" || fail "saving into a read-only folder showed no message box"
fi
box=$shown
[[ -z $(ls -A "$read_only") ]] || fail "saving into a read-only folder left $(ls -A "$read_only")"
xdotool windowfocus --sync "$box"
press Return
wait_until window_is_gone "$NOT_SAVED" || fail "Return did not close the message box"
quit_orvane
echo "PASS"
