#!/usr/bin/env bash
# The command line loads no toolkit: every export, the figures, the trace,
# --help, --version and a bad command line run without one wxWidgets or GTK
# library in the process, as the dynamic linker lists what it loads
# (LD_DEBUG); a run that opens the window loads the toolkit, from the
# window's module beside the program. Without that module, a window run
# says so in one line.
# Usage: no_toolkit.sh ORVANE
set -euo pipefail
orvane=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"
toolkit='calling init: .*(libwx_|libgtk-|libgdk-)'

# Each command line, and the status it ends with.
while read -r status arguments; do
    # shellcheck disable=SC2086  # the arguments are words
    LD_DEBUG=libs "$orvane" $arguments >/dev/null 2>loaded && ended=0 || ended=$?
    [[ $ended -eq $status ]] || fail "orvane $arguments ended with $ended, not $status"
    grep -q 'calling init' loaded || fail "LD_DEBUG listed no library: the check would see nothing"
    if grep -E "$toolkit" loaded >&2; then
        fail "orvane $arguments loaded the toolkit"
    fi
done <<'LINES'
0 --seed 7 --export page.svg
0 --seed 7 --export page.png
0 --seed 7 --export page.pdf
0 --seed 7 --dynamic --export page.pdf --export page2.svg --figures=csv:f.csv
0 --seed 7 --export - --format png
0 --seed 1 --figures
0 --seed 12345 --trace=csv
0 --help
0 --version
2 --amplitude lots
2 --export page.gif
LINES
[[ -s page.png && -s page.pdf && -s page.svg && -s f.csv ]] || fail "the exports wrote nothing"

# A window run loads the toolkit: with no display it gets as far as GTK.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs "$orvane" --seed 7 >/dev/null 2>loaded || status=$?
[[ $status -eq 1 ]] || fail "a window run with no display ended with $status"
grep -Eq "$toolkit" loaded || fail "a window run did not load the toolkit"
grep -q '^orvane: no display to open the window on' loaded ||
    fail "a window run with no display did not say so: $(grep '^orvane:' loaded)"

# Without the window's module beside it: one line, status 1.
mkdir -p alone/bin
cp "$orvane" alone/bin/orvane
status=0
env -u DISPLAY alone/bin/orvane --seed 7 2>message || status=$?
[[ $status -eq 1 ]] || fail "without the window's module: status $status"
if [[ $(wc -l <message) -ne 1 ]] || ! grep -q '^orvane: cannot load the window: ' message; then
    fail "without the window's module: $(cat message)"
fi
echo "every command line without the toolkit, the window with it"
