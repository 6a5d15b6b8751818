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
passes=$(page_texts | grep -c '^P\[dBm\]$')
[[ $passes == 85 ]] || fail "the window started in dynamic mode drew $passes passes, not 85"

# Alt-D turns dynamic mode off: mark and flag started in step.
press alt+d
copy_page
passes=$(page_texts | grep -c '^P\[dBm\]$')
[[ $passes == 1 ]] || fail "Alt-D after --dynamic left $passes passes"
expect_text "Ref = -30.0 dBm, B =   5.0 MHz"

press ctrl+x
wait_for_exit
echo "PASS"
