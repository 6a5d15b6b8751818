#!/usr/bin/env bash
# The window opened with options shows their values in its panel, with the
# menus' check marks in step: read from its copy.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_orvane --amplitude 3.16 --noise -150 --bandwidth 5 --auto-scale --dynamic
copy_page
expect_text "A =  3.16 mV (50.0 ohm), No = -150.0 dBm/Hz"
# Auto scale: Pe is -40.00 dBm, the top 10 dB above it.
expect_text "Ref = -30.0 dBm, B =   5.0 MHz"
[[ $(page_dynamic_mode) == on ]] || fail "the window started with --dynamic drew in dynamic mode $(page_dynamic_mode)"

# Alt-D turns dynamic mode off: mark and flag started in step.
press alt+d
copy_page
[[ $(page_dynamic_mode) == off ]] || fail "Alt-D after --dynamic left dynamic mode $(page_dynamic_mode)"
expect_text "Ref = -30.0 dBm, B =   5.0 MHz"

press ctrl+x
wait_for_exit
echo "PASS"
