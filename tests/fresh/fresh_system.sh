#!/usr/bin/env bash
# A newcomer on a fresh Debian: a minimal root (debootstrap --variant=minbase,
# plus git, sudo and man-db, as a desktop install has them) with a user who
# may use sudo gets a clone of this checkout's HEAD in that user's home.
# There, as that user and with no display, the README's run command must end
# well, leave a screenshot of the page and install the program under
# ~/.local; in a new login the program must be on the PATH, its man page
# found and the README's command-line examples must run as written; then the
# test command's set-up step must install and build everything, and the
# README's build of the page in a browser must leave build/web/, and the
# tests that lean most on the system must pass as that user, with the umask
# a login of the release gives (002 on Debian 13): the copy under X11 and
# Wayland, pasted into LibreOffice Draw and opened by Inkscape, the command
# line without a display, the packaging checks, and the screen's drawing
# against plain device context calls; as root (as CI runs) only what needs
# root: the full and read-only file systems.
#
# Usage: fresh_system.sh debian12|debian13 SOURCE_DIR
#
# Needs root. The base root (a tarball per release) and the downloaded
# packages are kept in $ORVANE_FRESH_CACHE (default /var/cache/orvane-fresh),
# so that a second run pays only for unpacking, installing and building. The
# mirror is the one this machine's apt sources name. The root lives in a
# scratch directory under /var/tmp and is removed at the end, or, if the run
# was killed, by the next run of its release; a copy of the screenshot stays
# in the current directory.
set -euo pipefail
release=${1:?"usage: $0 debian12|debian13 SOURCE_DIR"}
source_dir=$(cd "${2:?"usage: $0 debian12|debian13 SOURCE_DIR"}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# A login's umask: Debian 13 gives a user whose group is their own 002.
case $release in
    debian12) suite=bookworm login_umask=022 ;;
    debian13) suite=trixie login_umask=002 ;;
    *) echo "unknown release $release (debian12 or debian13)" >&2; exit 2 ;;
esac

if [[ $(id -u) -ne 0 ]]; then
    # CI runs as root: there this test must run, never skip.
    [[ "${CI:-}" == true ]] && { echo "fresh.$release needs root" >&2; exit 1; }
    echo "SKIPPED: building a Debian root needs root"
    exit 77
fi
for tool in debootstrap git chroot unshare flock convert; do
    command -v "$tool" >/dev/null ||
        { echo "$tool is missing: scripts/install-deps.sh test installs it" >&2; exit 1; }
done

# Every mount below is made in a mount namespace of this test's own: the host
# never sees them, and they end with the test even if it is killed.
if [[ -z "${ORVANE_FRESH_NAMESPACE:-}" ]]; then
    export ORVANE_FRESH_NAMESPACE=1
    exec unshare --mount --propagation private bash "$0" "$@"
fi

started=$SECONDS
step() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }

# The first Debian mirror in this machine's apt sources (not the security one).
debian_mirror() {
    local deb822=/etc/apt/sources.list.d/debian.sources one_line=/etc/apt/sources.list
    {
        [[ -f $deb822 ]] && sed -n -E 's/^[[:space:]]*URIs:[[:space:]]*//p' "$deb822" | tr ' ' '\n'
        [[ -f $one_line ]] &&
            sed -n -E 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+).*/\2/p' "$one_line"
        true
    } | grep -v -e '^$' -e security | head -n 1
}
mirror=${ORVANE_FRESH_MIRROR:-$(debian_mirror || true)}
[[ -n "$mirror" ]] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 1; }

cache=${ORVANE_FRESH_CACHE:-/var/cache/orvane-fresh}/$suite
archives=$cache/archives
mkdir -p "$archives/partial"
# One run per release at a time: they share the cache. Nothing started
# from here keeps the lock (9>&-): a killed run's orphans must not hold it.
exec 9>"$cache/lock"
flock 9

# Ends the processes still running inside a root (a display server, a
# compositor): they would keep its mounts busy.
stop_processes_in() {
    local process pids
    for _ in 1 2 3 4 5; do
        pids=()
        for process in /proc/[0-9]*; do
            [[ "$(readlink "$process/root" 2>/dev/null)" == "$1"* ]] && pids+=("${process#/proc/}")
        done
        [[ ${#pids[@]} -eq 0 ]] && return 0
        kill -KILL "${pids[@]}" 2>/dev/null || true
        sleep 0.5
    done
}

# A run of this release that was killed (a CTest timeout) left its root
# behind; its mounts were its own and ended with it.
for stale in /var/tmp/orvane-fresh-"$suite".*; do
    [[ -d "$stale" ]] || continue
    stop_processes_in "$stale/root"
    rm -rf "$stale"
done

work=$(mktemp -d /var/tmp/orvane-fresh-"$suite".XXXXXX)
root=$work/root
mounted=()

clean_up() {
    local status=$? i
    stop_processes_in "$root"
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}" ||
            echo "could not unmount ${mounted[i]}" >&2
    done
    if grep -q " $work/" /proc/self/mounts; then
        echo "still mounted under $work; left in place" >&2
        status=1
    else
        rm -rf "$work"
    fi
    exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

mount_in_root() {  # mount_in_root TARGET MOUNT-ARGUMENTS...
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}

# The base root: minbase plus git, as a newcomer who cloned the project has,
# and sudo; the tarball is named after what it includes.
# Nothing in a root starts services, and dpkg need not wait for the disk.
included=git,sudo
base=$cache/base-${included//,/-}.tar
if [[ ! -s "$base" ]]; then
    step "bootstrapping $suite from $mirror"
    if ! debootstrap 9>&- --variant=minbase --include="$included" --cache-dir="$archives" \
            "$suite" "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1; then
        tail -n 40 "$work/debootstrap.log"
        echo "debootstrap failed" >&2
        exit 1
    fi
    printf '#!/bin/sh\nexit 101\n' >"$work/base/usr/sbin/policy-rc.d"
    chmod 755 "$work/base/usr/sbin/policy-rc.d"
    echo force-unsafe-io >"$work/base/etc/dpkg/dpkg.cfg.d/orvane-fresh"
    tar --numeric-owner -C "$work/base" -cf "$base.part" .
    mv "$base.part" "$base"
    rm -rf "$work/base"
fi

step "unpacking the $suite root"
mkdir "$root"
tar --numeric-owner -C "$root" -xpf "$base"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# The root shares this machine's host name; the installer names it in
# /etc/hosts, where sudo looks it up.
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >>"$root/etc/hosts"
# The root's / is a mount point, as on a machine: a test that makes a mount
# namespace of its own (unshare --propagation private) changes the
# propagation of /, which fails on a plain directory.
mount_in_root / --bind "$root"
mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs -o mode=1777,size=1g tmpfs
mount_in_root /var/cache/apt/archives --bind "$archives"

# The root shares this machine's network, and with it the abstract sockets
# of the X servers running here: a display server in the root must not take
# a number one of them holds. xvfb-run -a takes the first number from 99 on
# without a lock file in /tmp, so the root's start far above the host's.
display=500
while grep -q -e "/tmp/.X11-unix/X$display\$" /proc/net/unix || [[ -e /tmp/.X$display-lock ]]; do
    display=$((display + 1))
done
for ((n = 99; n < display; n++)); do echo 1 >"$root/tmp/.X$n-lock"; done
# The X servers' socket directory, as a booted system makes it for every
# user (an X server that is not root cannot).
install -d -m 1777 "$root/tmp/.X11-unix"

in_root() {
    chroot "$root" 9>&- /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        bash -c "cd $checkout && $1"
}
# A login shell of the newcomer's, in the checkout: bash -l reads
# /etc/profile and ~/.profile, which give the PATH a login gives, and the
# umask is the one a login of this release gives.
as_newcomer() {
    chroot "$root" 9>&- /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/bash \
        LANG=C.UTF-8 setpriv --reuid="$user" --regid="$user" --init-groups \
        bash -l -c "umask $login_umask && cd $checkout && $1"
}

# The newcomer may use sudo, as the installer's first user may; sudo asks no
# password here, since no one is there to type it. man-db comes with every
# desktop install.
user=newcomer
home=/home/$user
checkout=$home/orvane
step "making the user $user"
chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$user"
echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"

head=$(git -C "$source_dir" rev-parse HEAD)
if [[ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]]; then
    echo "note: only what is committed is tried; $source_dir has changes that are not"
fi
step "cloning $head"
git clone --quiet "$source_dir" "$root$checkout"
git -C "$root$checkout" fetch --quiet "$source_dir" "$head"
git -C "$root$checkout" checkout --quiet --detach "$head"
chroot "$root" chown -R "$user:$user" "$checkout"
in_root 'export DEBIAN_FRONTEND=noninteractive; apt-get update -qq &&
         apt-get install -y -qq --no-install-recommends man-db >/dev/null'

step "scripts/run.sh as root, which it must refuse"
if in_root 'scripts/run.sh 2>/dev/null'; then
    echo "scripts/run.sh ran as root" >&2
    exit 1
fi

step "scripts/run.sh as $user (no display)"
run_started=$SECONDS
# In the shell that ran it the program is on the PATH once ~/.profile is
# read again, as run.sh says.
as_newcomer 'scripts/run.sh && . ~/.profile && command -v orvane >/dev/null'
step "scripts/run.sh took $((SECONDS - run_started)) s"
screenshot=$root$checkout/build/orvane-screenshot.png
cp "$screenshot" "fresh-$release-screenshot.png"
bash "$here/check_screenshot.sh" "$screenshot"

step "installed for $user: on the PATH of a new login, in man's reach and in the menu"
# shellcheck disable=SC2016 # expanded in the newcomer's shell
as_newcomer '[[ $(command -v orvane) == ~/.local/bin/orvane ]] && man -w orvane &&
             share=~/.local/share && test -s $share/applications/org.orvane.Orvane.desktop &&
             test -s $share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg &&
             test -s $share/metainfo/org.orvane.Orvane.metainfo.xml'

step "scripts/test.sh --setup as $user"
as_newcomer 'scripts/test.sh --setup'

# The README's quick loop, as the newcomer runs it next: a clone without the
# page's build.
step "scripts/test.sh --quick as $user"
as_newcomer 'scripts/test.sh --quick'

# The README's page in a browser, built with this release's emscripten (on
# Debian 13, 3.1.69, about 50 s on two cores; its system libraries come
# built too). The browser tests stay on the host.
step "the README's build of the page in a browser as $user"
web_started=$SECONDS
as_newcomer 'scripts/install-deps.sh web && scripts/build-web.sh &&
             test -s build/web/index.html && test -s build/web/service-worker.js &&
             test -s build/web/manifest.webmanifest'
step "scripts/build-web.sh took $((SECONDS - web_started)) s"

# The README's command-line examples, as the newcomer types them after the
# set-up: with the installed program, in a new login. Their check reads the
# results with tools the test set-up installs.
step "the README's command-line examples as $user"
# shellcheck disable=SC2016 # expanded in the newcomer's shell
as_newcomer 'bash tests/cli/readme_examples.sh "$(command -v orvane)" README.md'

step "the README's removal of what scripts/run.sh installed"
# shellcheck disable=SC2016 # expanded in the newcomer's shell
as_newcomer 'xargs rm <build/installed_for_you.txt && ! command -v orvane >/dev/null &&
             left=$(find ~/.local -type f) && { [[ -z $left ]] || { echo "left: $left"; false; }; }'

# As the newcomer, as the test command's normal pass runs them: the copy
# under X11 and Wayland, pasted into LibreOffice Draw and opened by
# Inkscape, the command line without a display (the group case with the
# newcomer's own sudo group), and the packaging checks. The screen's
# shortcuts (dash periods laid as pictures, texts laid out once) lean on
# how this release's toolkit strokes and lays out: its bitmap tests compare
# them with plain device context calls, pixel for pixel.
as_user=(e2e.clipboard_picture wayland.clipboard_picture office.draw_paste clients.inkscape_opens
         cli.bad_input cli.pictures cli.file_replacing_group packaging.installed_tree
         packaging.debian_package)
# As root, what needs it: small file systems of the test's own.
as_root=(cli.full_and_read_only_disks)
# Listed as the newcomer: CTest run as root would make the build's
# Testing/ folder root's, and the newcomer's run could not write there.
listed=$(as_newcomer 'cd build && ctest -N')
for name in "${as_user[@]}" "${as_root[@]}"; do
    grep -q " $name\$" <<<"$listed" || { echo "test $name is missing" >&2; exit 1; }
done
names_pattern() { echo "^($(IFS='|'; echo "${*//./\\.}"))\$"; }
# Runs the tests whose names match $2 as $1 (in_root or as_newcomer), on a
# display of their own. Every test must run: a skip (a
# case that cannot run there) fails this test too.
run_tests() {
    local log=$work/tests.log
    "$1" "cd build && xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp -noreset' \
        ctest --output-on-failure --timeout 600 --no-tests=error -R '$2' 2>&1" | tee "$log"
    if grep -q '\*\*\*Skipped' "$log"; then
        echo "a test was skipped" >&2
        exit 1
    fi
}
step "tests as $user (umask $login_umask): ${as_user[*]}"
run_tests as_newcomer "$(names_pattern "${as_user[@]}")"
step "tests as $user: the screen's drawing against plain device context calls"
run_tests as_newcomer 'ScreenShortcut|screen_shortcut'
step "tests as root: ${as_root[*]}"
run_tests in_root "$(names_pattern "${as_root[@]}")"

# Packages that the mirror no longer has are dropped from the cache.
in_root 'apt-get autoclean -qq'
step "fresh $release passed"
