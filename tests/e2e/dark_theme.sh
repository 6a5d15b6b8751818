#!/usr/bin/env bash
# Under a dark desktop theme the page keeps its own colours: the window's
# first paint of --seed 7 is, pixel for pixel, the PNG that --export draws
# for that seed (black texts on white), while the menu bar around it
# follows the theme.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
"$ORVANE" --seed 7 --export "$work_dir/export.png"
GTK_THEME=Adwaita:dark start_orvane --seed 7
# The click that gave the canvas the focus paints nothing; the screenshot,
# once the program is idle, is the first paint.
wait_until program_is_idle || fail "the program did not settle"
import -window "$window" "$work_dir/screen.png"
python3 "$here/screen_page.py" "$work_dir/screen.png" "$work_dir/export.png" ||
    fail "under a dark theme the window's page is not the exported PNG"

# The menu bar's background, at its right end where no label is: dark.
level=$(convert "$work_dir/screen.png" -crop 1x1+970+5 -depth 8 -format '%[fx:int(255*luminance)]' info:)
((level < 100)) || fail "the menu bar does not follow the dark theme (luminance $level of 255)"
press ctrl+x
wait_for_exit
echo "PASS"
