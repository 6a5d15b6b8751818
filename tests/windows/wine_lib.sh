# shellcheck shell=bash
# Helpers shared by the tests of the installed Windows program: they install
# it under wine with its installer, start it on the test run's X display,
# type keys with xdotool (XTEST), and read the page back by copying it and
# reading the clipboard with the test's own reader, run under wine.
#
# Usage: source this file with the installer and the reader as $1 and $2.
# Everything started here is stopped, and the program uninstalled, when
# the script ends.

set -euo pipefail

INSTALLER=${1:?usage: $0 path/to/installer.exe path/to/clipboard_reader.exe}
CLIPBOARD_READER=${2:?usage: $0 path/to/installer.exe path/to/clipboard_reader.exe}
readonly TIMEOUT_SECONDS=${WINE_TEST_TIMEOUT_SECONDS:-90}
readonly MAIN_WINDOW_TITLE=${ORVANE_WINDOW_TITLE:?set ORVANE_WINDOW_TITLE to the title the build gives the main window}
# shellcheck disable=SC2001 # a set of characters, each escaped
MAIN_WINDOW_NAME="^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$MAIN_WINDOW_TITLE")\$"
readonly MAIN_WINDOW_NAME
readonly SKIP_STATUS=77  # CTest's SKIP_RETURN_CODE

# shellcheck source=../../scripts/windows/settings.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows/settings.sh"

if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: no X display; scripts/test-windows.sh runs these tests under xvfb-run" >&2
    exit "$SKIP_STATUS"
fi
[[ -f $INSTALLER ]] || { echo "FAIL: no installer at $INSTALLER (build it with cpack)" >&2; exit 1; }

readonly INSTALL_DIR="$WINEPREFIX/drive_c/Program Files/Orvane"
readonly INSTALLED_PROGRAM='C:\Program Files\Orvane\bin\orvane.exe'
readonly START_MENU_ENTRY="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvane/Orvane.lnk"

work_dir=$(mktemp -d)
orvane_pid=""
window=""
installed=false

step_timeout_seconds=$TIMEOUT_SECONDS
# shellcheck source=../support/test_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_steps.sh"

install_orvane() {
    wine "$INSTALLER" /S || fail "the installer ended with status $?"
    installed=true
}

uninstaller_is_done() {
    [[ ! -e $INSTALL_DIR/bin/orvane.exe && ! -e $START_MENU_ENTRY ]]
}

# NSIS's uninstaller runs from a copy of itself and returns at once; the
# removal is done when the files are gone.
uninstall_orvane() {
    wine "$INSTALL_DIR/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
    wait_until uninstaller_is_done || fail "the uninstaller left the program in place"
    installed=false
}

cleanup() {
    if [[ -n $orvane_pid ]] && kill -0 "$orvane_pid" 2>/dev/null; then
        kill "$orvane_pid" 2>/dev/null || true
        wait "$orvane_pid" 2>/dev/null || true
    fi
    if $installed && [[ -e $INSTALL_DIR/Uninstall.exe ]]; then
        wine "$INSTALL_DIR/Uninstall.exe" /S >/dev/null 2>&1 || true
        wait_until uninstaller_is_done || true
    fi
    rm -rf "$work_dir"
}
trap cleanup EXIT

# Starts the installed program and gives its main window the keyboard
# focus. There is no window manager on the test display.
start_orvane() {
    wine "$INSTALLED_PROGRAM" "$@" 2>"$work_dir/stderr" &
    orvane_pid=$!
    window=$(timeout "$TIMEOUT_SECONDS" xdotool search --sync --onlyvisible --name "$MAIN_WINDOW_NAME" |
        head -n 1) || true
    [[ -n $window ]] || fail "the main window did not appear"
    xdotool windowfocus --sync "$window"
}

# Types keys in the focused window, e.g. press Up alt+d ctrl+c.
press() {
    xdotool key --delay 50 "$@"
}

read_clipboard() {
    "$windows_scripts/wine-run.sh" "$CLIPBOARD_READER" >"$work_dir/clipboard"
}

clipboard_holds_metafile() {
    read_clipboard && grep -qx 'metafile yes' "$work_dir/clipboard"
}

# Empties the clipboard, presses Ctrl-C and waits for the new picture.
copy_page() {
    "$windows_scripts/wine-run.sh" "$CLIPBOARD_READER" --empty || fail "could not empty the clipboard"
    press ctrl+c
    wait_until clipboard_holds_metafile || fail "Ctrl-C put no metafile on the clipboard"
}

# The clipboard's picture holds this fact line (see clipboard_reader.cpp).
expect_fact() {
    grep -qx -- "$1" "$work_dir/clipboard" ||
        fail "the copied picture lacks \"$1\"; it holds: $(grep -v '^text' "$work_dir/clipboard" | tr '\n' ' ')"
}

# The copied picture holds a text record that reads exactly $1.
expect_text() {
    local escaped
    # shellcheck disable=SC2001,SC2016 # a set of characters, each escaped
    escaped=$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1")
    grep -qE -- "^text -?[0-9]+ -?[0-9]+ $escaped\$" \
        "$work_dir/clipboard" || fail "the copied picture has no text \"$1\""
}

window_named() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}
