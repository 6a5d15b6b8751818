#!/usr/bin/env bash
# Ctrl-C offers the page as SVG, PNG and PDF, one drawing at one size, in
# one pass and in dynamic mode's 85, and does not repaint the window.
# Dynamic mode's vector pictures hold what is seen: the last pass's trace
# (each pass's frame fill covers the trace before it).
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# Every paint draws fresh noise, so two equal shots in a row mean the window
# has finished painting.
window_is_settled() {
    local first
    read_window_pixels
    first=$window_checksum
    sleep 0.3
    read_window_pixels
    [[ $first == "$window_checksum" ]] && settled_pixels=$window_checksum
}

start_orvane
wait_until window_is_settled || fail "the window never stopped repainting"

copy_page
# Besides the selection protocol's own targets, only the three pictures.
offered=$(xclip -selection clipboard -t TARGETS -o | grep / | sort | tr '\n' ' ')
expect_picture_formats "$offered"

xclip -selection clipboard -t image/png -o >"$work_dir/page.png"
expect_png_of_the_svg
read -r width height <<<"$svg_size"
((width < 1000 && height < 2400)) || fail "the picture is $width x $height, not sized to the page's drawing"
xclip -selection clipboard -t application/pdf -o >"$work_dir/page.pdf"
expect_pdf_of_the_page 1

read_window_pixels
[[ $window_checksum == "$settled_pixels" ]] || fail "Ctrl-C changed the window"

press alt+d
copy_page
xclip -selection clipboard -t image/png -o >"$work_dir/page.png"
expect_png_of_the_svg
xclip -selection clipboard -t application/pdf -o >"$work_dir/page.pdf"
expect_pdf_of_the_page 1

echo "PASS"
