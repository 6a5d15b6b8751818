#!/usr/bin/env bash
# Alt-D switches to the max-hold drawing: the copied picture records all 85
# passes, each with its plot frame, and stays a reasonable size. Alt-D again
# goes back to one pass.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

readonly MAX_DYNAMIC_PICTURE_BYTES=$((20 * 1024 * 1024))

start_orvane

copy_page
count=$(frame_rectangle_count)
[[ $count == 1 ]] || fail "one pass should draw one plot frame, found $count"

press alt+d
copy_page
count=$(frame_rectangle_count)
[[ $count == 85 ]] || fail "dynamic mode should record 85 plot frames, found $count"
bytes=$(stat -c %s "$work_dir/page.svg")
((bytes <= MAX_DYNAMIC_PICTURE_BYTES)) || fail "the 85-pass picture takes $bytes bytes"
echo "85-pass picture: $bytes bytes"

press alt+d
copy_page
count=$(frame_rectangle_count)
[[ $count == 1 ]] || fail "after Alt-D again one plot frame, found $count"

echo "PASS"
