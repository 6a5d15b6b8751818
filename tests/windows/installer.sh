#!/usr/bin/env bash
# The installer installs silently (/S): orvane.exe and a Start-menu entry;
# the uninstaller, silent too, removes both.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"

install_orvane
[[ -f $INSTALL_DIR/bin/orvane.exe ]] || fail "no orvane.exe in $INSTALL_DIR/bin"
[[ -f $START_MENU_ENTRY ]] || fail "no Start-menu entry at $START_MENU_ENTRY"
[[ -f $INSTALL_DIR/Uninstall.exe ]] || fail "no uninstaller in $INSTALL_DIR"

uninstall_orvane
[[ ! -e $INSTALL_DIR/bin/orvane.exe ]] || fail "orvane.exe is still there after uninstalling"
[[ ! -e $START_MENU_ENTRY ]] || fail "the Start-menu entry is still there after uninstalling"

echo "PASS"
