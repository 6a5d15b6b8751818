#!/usr/bin/env bash
# Alt-A lets the level scale follow the signal; Alt-R redraws. Ref moves
# from the fixed -40 dBm to the multiple of 10 above the raised signal, and
# back when auto-scale is switched off again.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_orvane

press Up
copy_page
expect_text "Pe    = -49.00 dBm"
expect_text "Ref = -40.0 dBm"

press alt+a alt+r
copy_page
expect_text "Ref = -30.0 dBm"

press alt+a alt+r
copy_page
expect_text "Ref = -40.0 dBm"

echo "PASS"
