#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no
# benchmarks), installs it for you under ~/.local (the program in
# ~/.local/bin, its man page, menu entry, icon and metainfo under
# ~/.local/share), and starts it.
# With no display it starts the program on a virtual one instead, saves a
# screenshot of the window after its first paint, says where, and ends.
# It runs as your own user and asks for sudo only to install packages: as
# root it would put root's files into a home and run the window as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}
program="$build_dir/src/bin/orvane"

if [[ $(id -u) -eq 0 ]]; then
    echo "scripts/run.sh: run it as your own user, not as root; it asks for sudo where it installs packages" >&2
    exit 1
fi

# Puts the program on the user's PATH, in the desktop's menu and in man's
# reach: man finds ~/.local/share/man through ~/.local/bin on the PATH.
install_for_user() {
    local prefix=$HOME/.local
    cmake --install "$build_dir" --prefix "$prefix" >"$build_dir/install.log" ||
        { cat "$build_dir/install.log" >&2; exit 1; }
    # Any later install from this tree (a packaging test) writes its own
    # install_manifest.txt: the list of what is installed here is kept apart.
    cp "$build_dir/install_manifest.txt" "$build_dir/installed_for_you.txt"
    echo "Installed Orvane for you: $prefix/bin/orvane, its man page and its menu entry"
    case ":$PATH:" in
        *":$prefix/bin:"*) ;;
        *) echo "$prefix/bin is not on your PATH yet: log in again (~/.profile adds it at login)," \
                "or run '. ~/.profile' in this shell, before typing orvane or man orvane" ;;
    esac
}

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    "$root/scripts/install-deps.sh" build
    "$root/scripts/build.sh" --program
    install_for_user
    exec "$program" "$@"
fi

"$root/scripts/install-deps.sh" headless
"$root/scripts/build.sh" --program
install_for_user
screenshot=${ORVANE_SCREENSHOT:-$build_dir/orvane-screenshot.png}
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$root/scripts/screenshot.sh" "$program" "$screenshot" "$@"
echo "No display here: started Orvane on a virtual display and saved its window to $screenshot"
