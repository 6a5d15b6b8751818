#!/usr/bin/env bash
# Inkscape opens the page's SVG, of one pass and of dynamic mode's 85, and
# draws it at the picture's own size with the frame where Orvane's PNG of
# the same drawing has it. No display: Inkscape works from its command line.
# Usage: inkscape_opens.sh ORVANE
set -euo pipefail
orvane=${1:?usage: $0 path/to/orvane}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/test_steps.sh
source "$here/../support/test_steps.sh"

work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT
command -v inkscape >/dev/null || fail "Inkscape is missing: scripts/install-deps.sh test installs it"
cd "$work_dir"
unset DISPLAY WAYLAND_DISPLAY
export HOME=$work_dir  # Inkscape keeps its preferences there

# The columns where a picture is dark over more than 60 % of its height: the
# frame's edges (481 of the page's 661 rows) and the band edge markers.
# The picture is squeezed to one row of raw gray bytes, one per column
# (0-255, the share of dark pixels): raw bytes read the same from every
# ImageMagick release, unlike its txt: listing.
frame_columns() {
    local row
    row=$(convert "$1" -background white -alpha remove -alpha off -colorspace gray -threshold 60% -negate \
        -scale "x1!" -depth 8 gray:- | od -An -v -tu1) || fail "ImageMagick could not read $1"
    awk '{ for (i = 1; i <= NF; ++i) if ($i > 153) print column + i - 1; column += NF }' <<<"$row" | tr '\n' ' '
}

for passes in 1 85; do
    options=(--seed 7)
    ((passes > 1)) && options+=(--dynamic)
    "$orvane" "${options[@]}" --export "page$passes.svg" --export "page$passes.png"
    inkscape "page$passes.svg" --export-type=png --export-filename="inkscape$passes.png" \
        >inkscape.log 2>&1 || { cat inkscape.log >&2; fail "Inkscape did not open the $passes-pass SVG"; }
    size=$(identify -format '%w %h' "page$passes.png")
    [[ $(identify -format '%w %h' "inkscape$passes.png") == "$size" ]] ||
        fail "Inkscape drew the $passes-pass SVG at $(identify -format '%w %h' "inkscape$passes.png"), not $size"
    ours=$(frame_columns "page$passes.png")
    theirs=$(frame_columns "inkscape$passes.png")
    [[ -n $ours ]] || fail "no frame found in Orvane's PNG"
    for column in $ours; do
        [[ " $theirs " == *" $column "* || " $theirs " == *" $((column - 1)) "* ]] ||
            fail "Inkscape's $passes-pass picture has no frame edge at column $column (its: $theirs)"
    done
    echo "$passes pass(es): Inkscape drew $size px, frame edges at $theirs"
done
echo "PASS"
