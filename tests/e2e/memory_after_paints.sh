#!/usr/bin/env bash
# After 200 paints (Alt-R) and 20 copies (Ctrl-C) the program's resident
# memory is within 10 % of its size after the first paint: no paint or copy
# keeps memory it no longer needs.
source "$(dirname "$0")/lib.sh"

readonly COPY_ROUNDS=20
readonly REPAINTS_PER_ROUND=10  # 200 paints in all
readonly ALLOWED_GROWTH_PERCENT=10
# A point inside the plot frame, clear of grid lines and the trace; white
# once the page has been painted.
readonly FRAME_PROBE_X=150
readonly FRAME_PROBE_Y=230

page_is_painted() {
    import -window "$window" -crop "1x1+$FRAME_PROBE_X+$FRAME_PROBE_Y" -depth 8 txt:- 2>/dev/null |
        grep -q '#FFFFFF'
}

# Every paint draws fresh noise, so new pixels mean a new paint.
pixels_differ_from() {
    [[ $(window_pixels) != "$1" ]]
}

# Alt-R, then waits for its paint, so that no two requests fold into one.
repaint_and_wait() {
    local before
    before=$(window_pixels)
    press alt+r
    wait_until pixels_differ_from "$before" || fail "Alt-R brought no paint"
}

start_orvane
wait_until page_is_painted || fail "the first paint never showed"
# The first copy loads and sets up the SVG rasteriser's libraries (librsvg,
# libxml2: about 6 MB of code and caches) once for the whole run; the
# baseline is taken after it, so that what is measured is what paints and
# copies keep, not what the process loads once.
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
     "$((COPY_ROUNDS * REPAINTS_PER_ROUND)) paints and $COPY_ROUNDS copies (limit $limit_kb kB)"
((last_kb <= limit_kb)) || fail "resident memory grew from $first_kb kB to $last_kb kB"

echo "PASS"
