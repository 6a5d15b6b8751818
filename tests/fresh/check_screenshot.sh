#!/usr/bin/env bash
# The screenshot shows the page in its start state: the plot's black frame
# and the blue dash-dotted Pe line at -50 dBm. The page's coordinates are
# fixed; the window's menu bar above it differs in height between toolkit
# versions and themes, so the page is first found by its frame.
# Usage: check_screenshot.sh SCREENSHOT.png
set -euo pipefail
png=$1
[[ -s "$png" ]] || { echo "no screenshot at $png"; exit 1; }

# pixels X,Y...: one colour per line, as "r g b"
pixels() {
    local format="" point
    for point in "$@"; do format+="%[pixel:p{$point}]\n"; done
    convert "$png" -colorspace sRGB -format "$format" info: |
        sed -E 's/^srgba?\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/;
                s/^black$/0 0 0/; s/^white$/255 255 255/; s/^blue$/0 0 255/'
}

# On the page the frame's edges run from x 50 to 850 at y 140 and 620, black
# where the grid's grey dots do not cover them; the page around is light.
frame_points() {
    local x
    for x in 100 300 600 800; do echo "$x,$((140 + $1))" "$x,$((620 + $1))"; done
}
offset=""
for candidate in $(seq 0 80); do
    # shellcheck disable=SC2046
    if pixels $(frame_points "$candidate") | awk '$1 + $2 + $3 >= 600 {light = 1} END {exit light}'; then
        offset=$candidate
        break
    fi
done
[[ -n "$offset" ]] || { echo "no black plot frame found in $png"; exit 1; }

for y in 140 620; do
    points=()
    for x in $(seq 60 840); do points+=("$x,$((y + offset))"); done
    read -r dark black < <(pixels "${points[@]}" |
        awk '$1 + $2 + $3 < 600 {dark++} $1 + $2 + $3 == 0 {black++} END {print dark + 0, black + 0}')
    if (( dark < ${#points[@]} || black * 10 < ${#points[@]} * 4 )); then
        echo "frame edge at page y $y broken: $dark dark, $black black of ${#points[@]} points"
        exit 1
    fi
done

# The Pe line: a dash-dot line in pure blue across the plot at page y 220.
points=()
for x in $(seq 60 2 840); do points+=("$x,$((220 + offset))"); done
blue=$(pixels "${points[@]}" | awk '$3 >= 200 && $1 < 60 && $2 < 60' | wc -l)
(( blue >= 100 )) || { echo "Pe line missing: $blue of ${#points[@]} points blue at y $((220 + offset))"; exit 1; }
inside=$(pixels "150,$((230 + offset))")
[[ "$inside" == "255 255 255" ]] || { echo "the plot is not white inside its frame: $inside"; exit 1; }
echo "screenshot shows the page (frame found ${offset} px below the window top, Pe line $blue of ${#points[@]} points)"
