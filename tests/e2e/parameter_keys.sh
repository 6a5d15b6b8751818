#!/usr/bin/env bash
# The six parameter keys step amplitude, noise density and IF bandwidth,
# with the focus on the canvas, and the arrows never scroll it. Alt-A lets
# the level scale follow the signal (Alt-R redraws): Ref moves from the
# fixed -40 dBm to the multiple of 10 above the raised signal, and back
# when auto-scale is switched off again.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_orvane

copy_page
expect_text "Pe    = -50.00 dBm"
expect_text "No = -157.0 dBm/Hz"
expect_text "B =  10.0 MHz"
expect_unscrolled

# key(s) | the texts the copied page must then show
steps=(
    "Up|Pe    = -49.00 dBm|Ref = -40.0 dBm"
    "alt+a alt+r|Ref = -30.0 dBm"
    "alt+a alt+r|Ref = -40.0 dBm"
    "Down Down|Pe    = -51.00 dBm"
    "ctrl+Down|No = -158.0 dBm/Hz"
    "ctrl+Up ctrl+Up|No = -156.0 dBm/Hz"
    "Right|B =  10.6 MHz"
    "Left Left|B =   9.4 MHz"
)
for step in "${steps[@]}"; do
    IFS='|' read -r -a fields <<<"$step"
    # shellcheck disable=SC2086  # one word per key
    press ${fields[0]}
    copy_page
    for expected in "${fields[@]:1}"; do
        expect_text "$expected"
    done
    expect_unscrolled
done

echo "PASS"
