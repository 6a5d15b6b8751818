#!/usr/bin/env bash
# F1 opens the help box and F10 the about box (and not the menu bar); each
# closes with Return.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_orvane

open_and_close_box F1 "$HELP_BOX_NAME"
open_and_close_box F10 "$ABOUT_BOX_NAME"

echo "PASS"
