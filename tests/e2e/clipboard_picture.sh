#!/usr/bin/env bash
# Ctrl-C offers the page as SVG and as PNG, both of the same size, and does
# not repaint the window.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# Every paint draws fresh noise, so two equal shots in a row mean the window
# has finished painting.
window_is_settled() {
    local first second
    first=$(window_pixels)
    sleep 0.3
    second=$(window_pixels)
    [[ $first == "$second" ]] && settled_pixels=$second
}

start_orvane
wait_until window_is_settled || fail "the window never stopped repainting"

copy_page
# Besides the selection protocol's own targets, only the two pictures.
offered=$(xclip -selection clipboard -t TARGETS -o | grep / | sort | tr '\n' ' ')
expect_picture_formats "$offered"

xclip -selection clipboard -t image/png -o >"$work_dir/page.png"
expect_png_of_the_svg
read -r width height <<<"$svg_size"
((width < 1000 && height < 2400)) || fail "the picture is $width x $height, not sized to the page's drawing"

[[ $(window_pixels) == "$settled_pixels" ]] || fail "Ctrl-C changed the window"

echo "PASS"
