#!/usr/bin/env bash
# Alt-D switches to dynamic mode, 85 passes with fresh noise: the copied
# picture says so, and holds what is seen of them, the frame once and a
# size near one pass's (an earlier pass's inside lies under the next
# pass's frame). Alt-D again goes back to one pass.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_orvane

copy_page
[[ $(page_dynamic_mode) == off ]] || fail "the start page says dynamic mode is $(page_dynamic_mode)"
count=$(frame_rectangle_count)
[[ $count == 1 ]] || fail "one pass should draw one plot frame, found $count"
one_pass_bytes=$(stat -c %s "$work_dir/page.svg")

press alt+d
copy_page
[[ $(page_dynamic_mode) == on ]] || fail "after Alt-D the page says dynamic mode is $(page_dynamic_mode)"
count=$(frame_rectangle_count)
[[ $count == 1 ]] || fail "dynamic mode's picture should hold one plot frame, found $count"
bytes=$(stat -c %s "$work_dir/page.svg")
((bytes * 10 <= one_pass_bytes * 12)) || fail "the 85-pass picture takes $bytes bytes, one pass $one_pass_bytes"
echo "85-pass picture: $bytes bytes, one pass $one_pass_bytes"

press alt+d
copy_page
[[ $(page_dynamic_mode) == off ]] || fail "after Alt-D again the page says dynamic mode is $(page_dynamic_mode)"

echo "PASS"
