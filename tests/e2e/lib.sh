# shellcheck shell=bash
# The variables set here are read by the tests that source this file.
# shellcheck disable=SC2034
# Helpers shared by the end-to-end tests: they start the real program on the
# test run's X display, type keys with xdotool (XTEST), and read the page
# back by copying it and parsing the SVG picture from the clipboard.
#
# Usage: source this file, then call start_orvane. Everything started here
# is stopped, and every file removed, when the script ends.

set -euo pipefail

ORVANE=${1:?usage: $0 path/to/orvane}
readonly E2E_TIMEOUT_SECONDS=${E2E_TIMEOUT_SECONDS:-60}
# The main window's title comes from the build: CTest hands it to every test.
readonly MAIN_WINDOW_TITLE=${ORVANE_WINDOW_TITLE:?set ORVANE_WINDOW_TITLE to the title the build gives the main window}
# The title as a whole-name pattern for xdotool, its pattern characters escaped.
# shellcheck disable=SC2001 # a set of characters, each escaped
MAIN_WINDOW_NAME="^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$MAIN_WINDOW_TITLE")\$"
readonly MAIN_WINDOW_NAME
readonly SKIP_STATUS=77  # CTest's SKIP_RETURN_CODE

# A test of another display server (Wayland) sets E2E_DISPLAY_SERVER=wayland
# before sourcing this file.
if [[ ${E2E_DISPLAY_SERVER:-x11} == x11 && -z ${DISPLAY:-} ]]; then
    echo "SKIP: no X display; scripts/test.sh runs these tests under xvfb-run" >&2
    exit "$SKIP_STATUS"
fi

work_dir=$(mktemp -d)
orvane_pid=""
window=""
clipboard_holder_pid=""
cleanup_steps=()  # commands a test adds, run first at the end

cleanup() {
    local step
    for step in "${cleanup_steps[@]}"; do
        $step || true
    done
    if [[ -n $clipboard_holder_pid ]]; then kill "$clipboard_holder_pid" 2>/dev/null || true; fi
    if [[ -n $orvane_pid ]] && kill -0 "$orvane_pid" 2>/dev/null; then
        kill "$orvane_pid" 2>/dev/null || true
        wait "$orvane_pid" 2>/dev/null || true
    fi
    rm -rf "$work_dir"
}
trap cleanup EXIT

step_timeout_seconds=$E2E_TIMEOUT_SECONDS
# shellcheck source=../support/test_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_steps.sh"

# Where a click lands on the canvas: below the menu bar, inside the page.
readonly CANVAS_CLICK_X=400
readonly CANVAS_CLICK_Y=300

# Starts the program, gives its main window the keyboard focus and, with a
# click, puts the focus on the canvas. There is no window manager on the
# test display, so the window focus is set directly.
start_orvane() {
    # Fixed scrollbars instead of GTK's fading ones, so that the window's
    # pixels change only when the program paints.
    GTK_OVERLAY_SCROLLING=0 "$ORVANE" "$@" 2>"$work_dir/stderr" &
    orvane_pid=$!
    window=$(timeout "$E2E_TIMEOUT_SECONDS" \
        xdotool search --sync --onlyvisible --pid "$orvane_pid" --name "$MAIN_WINDOW_NAME" |
        head -n 1) || true
    [[ -n $window ]] || fail "the main window did not appear"
    xdotool windowfocus --sync "$window"
    xdotool mousemove --window "$window" "$CANVAS_CLICK_X" "$CANVAS_CLICK_Y" click 1
}

# Types keys in the focused window, e.g. press Up ctrl+Down alt+a.
press() {
    xdotool key --delay 30 "$@"
}

clipboard_is_marker() {
    [[ $(xclip -selection clipboard -o 2>/dev/null) == orvane-e2e-marker ]]
}

clipboard_has_picture() {
    xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx 'image/png'
}

# Puts a text of ours on the clipboard, so that a picture there afterwards
# is known to be new.
hold_clipboard_marker() {
    printf 'orvane-e2e-marker' | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
    clipboard_holder_pid=$!
    wait_until clipboard_is_marker || fail "could not take the clipboard"
}

# Copies the page with Ctrl-C and saves the picture as $work_dir/page.svg.
copy_page() {
    hold_clipboard_marker
    press ctrl+c
    wait_until clipboard_has_picture || fail "Ctrl-C put no picture on the clipboard"
    xclip -selection clipboard -t image/svg+xml -o >"$work_dir/page.svg" ||
        fail "the clipboard gave no image/svg+xml"
}

# Every text of the copied page, one per line, XML entities decoded.
page_texts() {
    grep -o '<text [^>]*>[^<]*</text>' "$work_dir/page.svg" |
        sed -e 's/^<text [^>]*>//' -e 's/<\/text>$//' \
            -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&quot;/"/g' -e "s/&apos;/'/g" -e 's/&amp;/\&/g'
}

# Fails unless some text of the copied page contains $1.
expect_text() {
    # Not grep -q: ending at the first match would cut the pipe into a
    # failure of page_texts for a large picture.
    page_texts | grep -F -- "$1" >/dev/null || {
        echo "--- texts of the copied page:" >&2
        page_texts | sort -u | head -n 60 >&2
        fail "the copied page shows no text containing '$1'"
    }
}

# How many times the plot frame (x 50, y 140, 801 x 481, its outline on the
# middles of its outermost pixels) was drawn.
frame_rectangle_count() {
    grep -c '<rect x="50.5" y="140.5" width="800" height="480"' "$work_dir/page.svg" || true
}

# Whether the copied page says it was drawn in dynamic mode: "on" or "off",
# from the settings its description gives.
page_dynamic_mode() {
    sed -n 's/.*<desc>[^<]*dynamic \(on\|off\)[,<].*/\1/p' "$work_dir/page.svg"
}

# The page is drawn in its own place whatever the canvas's scroll: the
# frame stands at (50, 140) and the picture starts at the page's origin.
expect_unscrolled() {
    [[ $(frame_rectangle_count) -ge 1 ]] || fail "the copied page's frame is not at (50, 140)"
    grep -q '<svg [^>]*viewBox="0 0 ' "$work_dir/page.svg" ||
        fail "the copied page does not start at the page's origin"
}

# Waits for the program to end by itself and sets $exit_status. Call it
# directly, never in $(...): a subshell cannot collect the status of a
# process this shell started, and gets -1 whenever the program is still
# running when the subshell starts (a slow exit, e.g. a leak check).
exit_status=""
wait_for_exit() {
    local pid=$orvane_pid
    wait_until process_has_ended "$pid" || fail "the program did not end"
    orvane_pid=""
    exit_status=0
    wait "$pid" || exit_status=$?
}

# Ended: gone, or a zombie waiting for its status (state Z in /proc).
process_has_ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 0
    [[ -z $state || $state == Z ]]
}

# The names of the help and about boxes, with their trailing blank.
readonly HELP_BOX_NAME='^Orvane Help $'
readonly ABOUT_BOX_NAME='^About Orvane $'

# Sets $window_checksum to a checksum of the main window's raw pixels, and
# ends the test when the window cannot be read. It sets a variable rather
# than printing, so that it never runs in $(...), where the failure would
# end only the subshell and two failed reads would look like two equal ones.
window_checksum=""
read_window_pixels() {
    local shot=$work_dir/window.rgb
    rm -f "$shot"
    import -window "$window" -depth 8 "rgb:$shot" 2>"$work_dir/import.log" ||
        fail "could not read the window's pixels: $(<"$work_dir/import.log")"
    [[ -s $shot ]] || fail "reading the window's pixels gave nothing"
    window_checksum=$(md5sum <"$shot")
}

# The program's resident memory, in kB.
resident_kilobytes() {
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$orvane_pid/status"
}

# Opens a box with key $1, waits for its window (named as pattern $2), closes
# it with key $3 (Return unless given) and gives the focus back to the main
# window.
open_and_close_box() {
    local key=$1 name=$2 closing_key=${3:-Return} box
    press "$key"
    box=$(wait_for_window "$name") || true
    [[ -n $box ]] || fail "$key opened no window named '$name'"
    xdotool windowfocus --sync "$box"
    press "$closing_key"
    wait_until window_is_gone "$name" || fail "$closing_key did not close '$name'"
    xdotool windowfocus --sync "$window"
}

# The id of a visible window whose name matches $1, waiting for it.
wait_for_window() {
    timeout "$E2E_TIMEOUT_SECONDS" xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

window_is_gone() {
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# "width height" of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# Fails unless the sorted, blank-separated formats $1 are the two pictures.
expect_picture_formats() {
    [[ $1 == "application/pdf image/png image/svg+xml " ]] ||
        fail "the clipboard should offer exactly application/pdf, image/png and image/svg+xml, offers: $1"
}

# Fails unless $work_dir/page.pdf is the page of $work_dir/page.svg and
# $work_dir/page.png, the PDF with $1 trace polylines (see picture_check.py).
expect_pdf_of_the_page() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/picture_check.py" "$work_dir/page.pdf" "$work_dir/page.png" \
        "$work_dir/page.svg" "$1" || fail "the PDF is not the page of the SVG and the PNG"
}

# Fails unless $work_dir/page.png is a PNG of the size of $work_dir/page.svg;
# sets $svg_size to "width height".
expect_png_of_the_svg() {
    [[ $(head -c 8 "$work_dir/page.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
        fail "the image/png data is not a PNG"
    svg_size=$(sed -n 's/.*<svg [^>]*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$work_dir/page.svg" | head -n 1)
    [[ -n $svg_size && $(png_size "$work_dir/page.png") == "$svg_size" ]] ||
        fail "PNG size $(png_size "$work_dir/page.png") differs from the SVG size '$svg_size'"
}

# Whether the program used no processor time for 0.3 s: a paint, which
# draws straight onto the window, is over (a screenshot in the middle of
# one holds part of two drawings).
program_is_idle() {
    local before
    before=$(awk '{ print $14 + $15 }' "/proc/$orvane_pid/stat")
    sleep 0.3
    [[ $(awk '{ print $14 + $15 }' "/proc/$orvane_pid/stat") == "$before" ]]
}
