#!/usr/bin/env bash
# Ctrl-C offers the page as SVG and as PNG, both of the same size, and does
# not repaint the window.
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
targets=$(xclip -selection clipboard -t TARGETS -o)
grep -qx 'image/png' <<<"$targets" || fail "no image/png on the clipboard: $targets"

xclip -selection clipboard -t image/png -o >"$work_dir/page.png"
[[ $(head -c 8 "$work_dir/page.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "the image/png data is not a PNG"

svg_size=$(sed -n 's/.*<svg [^>]*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$work_dir/page.svg" | head -n 1)
[[ -n $svg_size && $(png_size "$work_dir/page.png") == "$svg_size" ]] ||
    fail "PNG size $(png_size "$work_dir/page.png") differs from the SVG size '$svg_size'"
read -r width height <<<"$svg_size"
((width < 1000 && height < 2400)) || fail "the picture is $width x $height, not sized to the page's drawing"

[[ $(window_pixels) == "$settled_pixels" ]] || fail "Ctrl-C changed the window"

echo "PASS"
