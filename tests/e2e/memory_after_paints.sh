#!/usr/bin/env bash
# After 200 paints (Alt-R) and 20 copies (Ctrl-C) the program's resident
# memory is within 10 % of its size after the first paint: no paint or copy
# keeps memory it no longer needs. Then in dynamic mode, where a copy
# samples 85 passes: after each copy, both formats pasted, the resident
# memory is within 10 % of its size before the first dynamic copy, and the
# later copies leave it where the first one did.
#
# In the build with AddressSanitizer (the build sets ORVANE_SANITIZED=1) the
# resident memory measures the sanitizer's own fake stacks and shadow memory
# more than the program (tests/e2e/CMakeLists.txt has the figures), so it is
# printed, not judged: there the same paints and copies run, and
# LeakSanitizer judges at the exit Ctrl-X makes: status 0 and no report.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

readonly COPY_ROUNDS=20
readonly REPAINTS_PER_ROUND=10  # 200 paints in all
readonly ALLOWED_GROWTH_PERCENT=10
readonly DYNAMIC_COPIES=5
readonly DYNAMIC_COPY_GROWTH_PERCENT=10
readonly LATER_COPY_GROWTH_PERCENT=5
# A point inside the plot frame, clear of grid lines and the trace; white
# once the page has been painted.
readonly FRAME_PROBE_X=150
readonly FRAME_PROBE_Y=230
readonly SANITIZED=${ORVANE_SANITIZED:-0}

# A resident size over its limit fails the test where it is judged.
over_limit() {
    ((SANITIZED)) || fail "$1"
}
# How a measured size is judged, for the lines that print it.
judged_by() {  # judged_by LIMIT_KB
    if ((SANITIZED)); then echo "not judged under AddressSanitizer"; else echo "limit $1 kB"; fi
}

page_is_painted() {
    import -window "$window" -crop "1x1+$FRAME_PROBE_X+$FRAME_PROBE_Y" -depth 8 txt:- 2>/dev/null |
        grep -q '#FFFFFF'
}

# Every paint draws fresh noise, so new pixels mean a new paint.
pixels_differ_from() {
    read_window_pixels
    [[ $window_checksum != "$1" ]]
}

# Alt-R, then waits for its paint, so that no two requests fold into one.
repaint_and_wait() {
    local before
    read_window_pixels
    before=$window_checksum
    press alt+r
    wait_until pixels_differ_from "$before" || fail "Alt-R brought no paint"
}

start_orvane
wait_until page_is_painted || fail "the first paint never showed"
# The first copy sets up what any copy uses (the SVG and PNG writers, the
# clipboard's buffers) once for the whole run; the baseline is taken after
# it, so that what is measured is what paints and copies keep, not what the
# process sets up once.
copy_page
repaint_and_wait
first_kb=$(resident_kilobytes)

for ((round = 1; round <= COPY_ROUNDS; ++round)); do
    for ((paint = 1; paint <= REPAINTS_PER_ROUND; ++paint)); do
        repaint_and_wait
    done
    # Reading the picture back through xclip also shows that the program
    # has handled every key before it.
    copy_page
done

last_kb=$(resident_kilobytes)
limit_kb=$((first_kb * (100 + ALLOWED_GROWTH_PERCENT) / 100))
echo "resident memory: $first_kb kB after the first paint and copy, $last_kb kB after" \
     "$((COPY_ROUNDS * REPAINTS_PER_ROUND)) paints and $COPY_ROUNDS copies ($(judged_by "$limit_kb"))"
((last_kb <= limit_kb)) || over_limit "resident memory grew from $first_kb kB to $last_kb kB"

# Dynamic mode. The copy's picture stays on offer; every format is pasted,
# as a paste into another program would ask for it.
paste_every_format() {
    local format
    for format in image/svg+xml image/png application/pdf; do
        xclip -selection clipboard -t "$format" -o >"$work_dir/pasted" ||
            fail "the clipboard gave no $format"
        [[ -s $work_dir/pasted ]] || fail "the clipboard gave an empty $format"
    done
}

press alt+d
repaint_and_wait
before_copies_kb=$(resident_kilobytes)
copy_limit_kb=$((before_copies_kb * (100 + DYNAMIC_COPY_GROWTH_PERCENT) / 100))
after_first_copy_kb=""
for ((copy = 1; copy <= DYNAMIC_COPIES; ++copy)); do
    copy_page
    paste_every_format
    repaint_and_wait
    copy_kb=$(resident_kilobytes)
    echo "dynamic mode: $before_copies_kb kB before the first copy, $copy_kb kB after copy $copy" \
         "($(judged_by "$copy_limit_kb"))"
    ((copy_kb <= copy_limit_kb)) ||
        over_limit "copy $copy in dynamic mode left $copy_kb kB resident, from $before_copies_kb kB"
    if [[ -z $after_first_copy_kb ]]; then
        after_first_copy_kb=$copy_kb
    else
        later_limit_kb=$((after_first_copy_kb * (100 + LATER_COPY_GROWTH_PERCENT) / 100))
        ((copy_kb <= later_limit_kb)) ||
            over_limit "copy $copy raised the resident memory from $after_first_copy_kb kB to $copy_kb kB"
    fi
done

if ((SANITIZED)); then
    press ctrl+x
    wait_for_exit
    if grep -E 'Sanitizer' "$work_dir/stderr"; then
        fail "the sanitizers reported the above at the exit"
    fi
    [[ $exit_status == 0 ]] || fail "Ctrl-X ended the program with status $exit_status"
    echo "LeakSanitizer found no leak at the exit"
fi
echo "PASS"
