#!/usr/bin/env bash
# The installer installs silently (/S): orvane.exe, a Start-menu entry, and
# the program's licence beside musl's, whose maths the program holds; the
# uninstaller, silent too, removes them all.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"

install_orvane
[[ -f $INSTALL_DIR/bin/orvane.exe ]] || fail "no orvane.exe in $INSTALL_DIR/bin"
[[ -f $START_MENU_ENTRY ]] || fail "no Start-menu entry at $START_MENU_ENTRY"
[[ -f $INSTALL_DIR/Uninstall.exe ]] || fail "no uninstaller in $INSTALL_DIR"
grep -q '^License: LicenseRef-proprietary$' "$INSTALL_DIR/licence.txt" ||
    fail "no licence.txt with the program's licence in $INSTALL_DIR"
grep -q 'musl as a whole is licensed under the following standard MIT license' "$INSTALL_DIR/licence-musl.txt" ||
    fail "no licence-musl.txt with musl's licence in $INSTALL_DIR"

uninstall_orvane
[[ ! -e $INSTALL_DIR/bin/orvane.exe ]] || fail "orvane.exe is still there after uninstalling"
[[ ! -e $START_MENU_ENTRY ]] || fail "the Start-menu entry is still there after uninstalling"
[[ ! -e $INSTALL_DIR/licence-musl.txt ]] || fail "licence-musl.txt is still there after uninstalling"

echo "PASS"
