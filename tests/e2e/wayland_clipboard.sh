#!/usr/bin/env bash
# Under Wayland, Ctrl-C offers the page as SVG and as PNG, both served to
# another program, and nothing else. The program runs on a headless sway
# compositor, keys come from wtype and the clipboard is read with wl-paste.
# sway refuses to run as root, so as root the test makes an unprivileged
# user for the compositor and the program, and removes it again.
E2E_DISPLAY_SERVER=wayland
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

for tool in sway wtype wl-paste setpriv; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
done

# The program's files may sit where another user cannot reach them (a
# clone under /root), so it runs from a copy in the test's own directory,
# laid out as built: the program a user starts and the window's module it
# loads from ../libexec/orvane/.
chmod 755 "$work_dir"
mkdir -m 755 "$work_dir/bin"
cp "$ORVANE" "$work_dir/bin/orvane"
mkdir -m 755 "$work_dir/libexec" "$work_dir/libexec/orvane"
cp "$(dirname "$ORVANE")/../libexec/orvane/orvane-window.so" "$work_dir/libexec/orvane/"
runtime_dir=$work_dir/runtime
mkdir -m 700 "$runtime_dir"

as_user=()
if [[ $(id -u) -eq 0 ]]; then
    wayland_user=orvane-wl-$$
    useradd --system --no-create-home --home-dir "$work_dir" --shell /usr/sbin/nologin "$wayland_user"
    remove_user() {
        pkill -KILL -u "$wayland_user" 2>/dev/null || true
        sleep 0.2
        userdel "$wayland_user" 2>/dev/null || true
    }
    cleanup_steps+=(remove_user)
    chown "$wayland_user:" "$runtime_dir"
    as_user=(setpriv --reuid="$wayland_user" --regid="$wayland_user" --clear-groups --)
fi

# What the compositor and the program share.
wayland_env=(env HOME="$work_dir" XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY=wayland-orvane)

printf '%s\n' 'xwayland disable' 'output HEADLESS-1 resolution 1280x1024' >"$work_dir/sway.conf"
"${as_user[@]}" "${wayland_env[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 WAYLAND_DISPLAY= \
    sway --config "$work_dir/sway.conf" >"$work_dir/sway.log" 2>&1 &
sway_pid=$!
stop_sway() { kill "$sway_pid" 2>/dev/null; wait "$sway_pid" 2>/dev/null; }
cleanup_steps=(stop_sway "${cleanup_steps[@]}")

compositor_is_up() {
    local socket
    wayland_socket="" sway_socket=""
    for socket in "$runtime_dir"/wayland-*; do
        [[ -S $socket ]] && wayland_socket=${socket##*/}
    done
    for socket in "$runtime_dir"/sway-ipc.*.sock; do
        [[ -S $socket ]] && sway_socket=$socket
    done
    [[ -n $wayland_socket && -n $sway_socket ]]
}
wait_until compositor_is_up || { cat "$work_dir/sway.log" >&2; fail "sway did not start"; }
wayland_env=(env HOME="$work_dir" XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY="$wayland_socket"
             SWAYSOCK="$sway_socket")

in_session() {
    "${as_user[@]}" "${wayland_env[@]}" "$@"
}

window_is_up() {
    in_session swaymsg -t get_tree 2>/dev/null | grep -q "\"name\": \"${MAIN_WINDOW_TITLE}\""
}

# wtype loses the first key of a call unless the call begins with a pause.
type_keys() {
    in_session wtype -s 300 "$@"
}

clipboard_types() {
    in_session wl-paste --list-types 2>/dev/null
}

clipboard_has_picture() {
    clipboard_types | grep -qx 'image/svg+xml'
}

in_session GDK_BACKEND=wayland NO_AT_BRIDGE=1 "$work_dir/bin/orvane" 2>"$work_dir/stderr" &
orvane_pid=$!
wait_until window_is_up || {
    cat "$work_dir/sway.log" >&2
    fail "the main window did not appear on the compositor"
}

type_keys -M ctrl c -m ctrl
wait_until clipboard_has_picture || fail "Ctrl-C put no picture on the clipboard"

expect_picture_formats "$(clipboard_types | sort | tr '\n' ' ')"

in_session wl-paste --no-newline --type image/svg+xml >"$work_dir/page.svg" ||
    fail "asking for image/svg+xml failed"
expect_text "Pe    = -50.00 dBm"
in_session wl-paste --no-newline --type image/png >"$work_dir/page.png" ||
    fail "asking for image/png failed"
expect_png_of_the_svg
in_session wl-paste --no-newline --type application/pdf >"$work_dir/page.pdf" ||
    fail "asking for application/pdf failed"
expect_pdf_of_the_page 1

type_keys -M ctrl x -m ctrl
wait_for_exit
[[ $exit_status -eq 0 ]] || fail "Ctrl-X ended the program with status $exit_status"

echo "PASS"
