#!/usr/bin/env bash
# A storm of commands, chosen at random from a fixed seed: every key but
# Exit, the help and about boxes (each closed again), copies, window
# resizes and scrolling with the wheel and the scrollbars, with dynamic mode
# on for stretches of it. The program must come through alive, show only
# sound figures, hold its memory, and end with status 0 on Ctrl-X.
#
# Usage: storm.sh path/to/orvane [command count]
# STORM_SEED picks another sequence.
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

readonly COMMAND_COUNT=${2:-2000}
readonly SEED=${STORM_SEED:-20230209}
readonly BASELINE_AFTER_COMMANDS=100
readonly MEMORY_GROWTH_LIMIT_PERCENT=10

# The window's size at start, restored before each memory reading so both
# readings see the same window.
readonly START_WIDTH=980
readonly START_HEIGHT=755
readonly MIN_WIDTH=500 MAX_WIDTH=1200
readonly MIN_HEIGHT=400 MAX_HEIGHT=1000

# Fixed GTK scrollbars, 14 pixels wide: a vertical one on the right edge of
# the canvas and a horizontal one along its bottom, above the status bar
# (about 22 pixels high). A click 5 pixels in from an edge lands on one.
readonly SCROLLBAR_INSET_PIXELS=5
readonly STATUS_BAR_HEIGHT_PIXELS=27
readonly MENU_BAR_HEIGHT_PIXELS=30
# Mouse buttons 4 to 7 turn the wheel up, down, left and right.
readonly WHEEL_UP=4 WHEEL_RIGHT=7

# Each name once per share of the picks.
readonly kinds=(
    up up down down left left right right noise_up noise_up noise_down noise_down
    auto_scale redraw help about copy resize resize wheel wheel wheel scrollbar dynamic
)
# The warm-up before the memory baseline goes through every kind once.
readonly warm_up=(
    up down left right noise_up noise_down auto_scale redraw help about copy resize wheel
    scrollbar dynamic copy dynamic
)

RANDOM=$SEED
sent=""  # every kind and number sent, for the run's digest
width=$START_WIDTH
height=$START_HEIGHT
dynamic=0
copies=0
boxes=0

# Sets $picked to a number in [$1, $2] from the seeded sequence. Never in a
# subshell, $(...): a subshell gets a new seed.
picked=0
pick() {
    picked=$(($1 + RANDOM % ($2 - $1 + 1)))
    sent+="$picked "
}

expect_alive() {
    if ! kill -0 "$orvane_pid" 2>/dev/null || process_has_ended "$orvane_pid"; then
        fail "the program died after $1 commands"
    fi
}

# Copies the page and checks its figures: neither "nan" nor "inf" anywhere.
copy_and_check() {
    copy_page
    copies=$((copies + 1))
    # Not grep -q: ending at the first match would cut the pipe into a
    # failure of page_texts, and the unsound figure would go unseen.
    if page_texts | grep -iE 'nan|inf' >"$work_dir/unsound-figures"; then
        cat "$work_dir/unsound-figures" >&2
        fail "the page shows an unsound figure after $1 commands"
    fi
}

# F1 or F10: the box must open, and close again with Return or Escape.
open_and_close_either_way() {
    local closing_key=Escape
    pick 0 1
    ((picked)) && closing_key=Return
    open_and_close_box "$1" "$2" "$closing_key"
    boxes=$((boxes + 1))
}

resize_window() {
    width=$1
    height=$2
    xdotool windowsize --sync "$window" "$width" "$height"
}

wheel() {
    local button x y clicks
    pick $WHEEL_UP $WHEEL_RIGHT; button=$picked
    pick 20 $((width - 40)); x=$picked
    pick $((MENU_BAR_HEIGHT_PIXELS + 20)) $((height - STATUS_BAR_HEIGHT_PIXELS - 40)); y=$picked
    pick 1 5; clicks=$picked
    xdotool mousemove --window "$window" "$x" "$y" click --repeat "$clicks" --delay 10 "$button"
}

# A click in the trough of one scrollbar moves its slider there.
click_scrollbar() {
    local x y
    pick 0 1
    if ((picked)); then
        x=$((width - SCROLLBAR_INSET_PIXELS))
        pick $((MENU_BAR_HEIGHT_PIXELS + 10)) $((height - STATUS_BAR_HEIGHT_PIXELS - 30)); y=$picked
    else
        pick 10 $((width - 30)); x=$picked
        y=$((height - STATUS_BAR_HEIGHT_PIXELS - SCROLLBAR_INSET_PIXELS))
    fi
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

run_command() {
    local kind=$1 done_count=$2
    case $kind in
        up) press Up ;;
        down) press Down ;;
        left) press Left ;;
        right) press Right ;;
        noise_up) press ctrl+Up ;;
        noise_down) press ctrl+Down ;;
        auto_scale) press alt+a ;;
        redraw) press alt+r ;;
        dynamic) press alt+d; dynamic=$((1 - dynamic)) ;;
        help) open_and_close_either_way F1 "$HELP_BOX_NAME" ;;
        about) open_and_close_either_way F10 "$ABOUT_BOX_NAME" ;;
        copy) copy_and_check "$done_count" ;;
        resize)
            local new_width
            pick $MIN_WIDTH $MAX_WIDTH; new_width=$picked
            pick $MIN_HEIGHT $MAX_HEIGHT
            resize_window "$new_width" "$picked"
            ;;
        wheel) wheel ;;
        scrollbar) click_scrollbar ;;
        *) fail "unknown command kind $kind" ;;
    esac
}

# Sets $kind to the next kind from the seeded sequence. Dynamic mode lasts
# a few commands at a time, and copies in it are rare: each draws 85 passes.
next_kind() {
    kind=${kinds[RANDOM % ${#kinds[@]}]}
    if ((dynamic)); then
        ((RANDOM % 6 == 0)) && kind=dynamic
        [[ $kind == copy ]] && ((RANDOM % 8 != 0)) && kind=redraw
    fi
    return 0
}

# Copies the page, which waits for every command before it, then reads the
# memory (into $measured_kilobytes) with the window at its start size.
measured_kilobytes=0
settle_and_measure() {
    resize_window $START_WIDTH $START_HEIGHT
    copy_and_check "$1"
    measured_kilobytes=$(resident_kilobytes)
}

start_orvane
started=$SECONDS

baseline_kilobytes=""
for ((done_count = 0; done_count < COMMAND_COUNT; done_count++)); do
    if ((done_count < ${#warm_up[@]})); then
        kind=${warm_up[done_count]}
    else
        next_kind
    fi
    sent+="$kind "
    run_command "$kind" "$done_count"
    if ((done_count + 1 == BASELINE_AFTER_COMMANDS)); then
        expect_alive $BASELINE_AFTER_COMMANDS
        settle_and_measure $BASELINE_AFTER_COMMANDS
        baseline_kilobytes=$measured_kilobytes
    fi
done

expect_alive "$COMMAND_COUNT"
settle_and_measure "$COMMAND_COUNT"
final_kilobytes=$measured_kilobytes
echo "storm: $COMMAND_COUNT commands (seed $SEED) in $((SECONDS - started)) s," \
    "$copies copies, $boxes boxes opened and closed;" \
    "sequence digest $(md5sum <<<"$sent" | cut -c1-12)"
if [[ -n $baseline_kilobytes ]]; then
    echo "resident memory: $baseline_kilobytes kB after $BASELINE_AFTER_COMMANDS commands," \
        "$final_kilobytes kB after $COMMAND_COUNT"
    # Under AddressSanitizer (the build sets ORVANE_SANITIZED=1) the resident
    # memory holds GLib's objects in the sanitizer's allocator, and
    # LeakSanitizer judges at the exit instead.
    if ((${ORVANE_SANITIZED:-0})); then
        echo "resident memory not judged under AddressSanitizer"
    else
        ((final_kilobytes * 100 <= baseline_kilobytes * (100 + MEMORY_GROWTH_LIMIT_PERCENT))) ||
            fail "resident memory grew from $baseline_kilobytes kB to $final_kilobytes kB"
    fi
fi

press ctrl+x
wait_for_exit
[[ $exit_status == 0 ]] || fail "Ctrl-X ended the program with status $exit_status"
if grep -qE 'Sanitizer|runtime error' "$work_dir/stderr"; then
    fail "the sanitizers reported a fault"
fi

echo "PASS"
