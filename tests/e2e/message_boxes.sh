#!/usr/bin/env bash
# F1 opens the help box and F10 the about box (and not the menu bar); each
# closes with Return.
source "$(dirname "$0")/lib.sh"

start_orvane

# key | caption of the box it opens (with its trailing blank)
boxes=(
    "F1|^Orvane Help $"
    "F10|^About Orvane $"
)
for box in "${boxes[@]}"; do
    IFS='|' read -r key caption <<<"$box"
    press "$key"
    dialog=$(wait_for_window "$caption") || true
    [[ -n $dialog ]] || fail "$key opened no window named '$caption'"
    xdotool windowfocus --sync "$dialog"
    press Return
    wait_until window_is_gone "$caption" || fail "the box '$caption' did not close"
    xdotool windowfocus --sync "$window"
done

echo "PASS"
