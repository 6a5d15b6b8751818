#!/usr/bin/env bash
# The program a user starts works out the figures and the trace itself,
# without loading the toolkit, to the byte what the toolkit's program
# writes for them; for anything else it starts the toolkit's program in
# its place, and says so in one line where that program is missing.
# Usage: launcher.sh ORVANE TOOLKIT_PROGRAM
set -euo pipefail
orvane=$(realpath "$1")
toolkit_program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"

for arguments in "--seed 7 --figures" "--seed 7 --dynamic --figures=csv" \
                 "--seed 12345 --noise -130 --trace=csv" "--seed 1 --figures=json:f.json --trace"; do
    # shellcheck disable=SC2086  # the arguments are words
    "$orvane" $arguments >launched.out
    [[ ! -e f.json ]] || mv f.json launched.json
    # shellcheck disable=SC2086
    "$toolkit_program" $arguments >toolkit.out
    cmp -s launched.out toolkit.out || fail "orvane $arguments differs from the toolkit program's"
    [[ ! -e f.json ]] || cmp -s f.json launched.json || fail "orvane $arguments: its file differs"
    rm -f f.json launched.json
    [[ -s launched.out ]] || fail "orvane $arguments printed nothing"
done

# The dynamic linker names every library it loads.
LD_DEBUG=libs "$orvane" --seed 1 --figures --trace=csv:trace.csv 2>loaded >/dev/null
grep -q 'calling init' loaded || fail "LD_DEBUG listed no library: the check would see nothing"
if grep -E 'calling init: .*(libwx|libgtk|libgdk|libcairo|libpango)' loaded; then
    fail "the figures and the trace loaded the toolkit"
fi

# Everything else is the toolkit program's: the help names the picture formats.
"$orvane" --help | grep -q -- '--export' || fail "--help did not come from the toolkit's program"
LD_DEBUG=libs "$orvane" --version 2>loaded >/dev/null
grep -q 'calling init: .*libwx' loaded || fail "--version did not start the toolkit's program"

# Without the toolkit's program beside it: one line, status 1.
mkdir -p alone/bin
cp "$orvane" alone/bin/orvane
status=0
alone/bin/orvane --version 2>message || status=$?
[[ $status -eq 1 ]] || fail "without the toolkit program: status $status"
if [[ $(wc -l <message) -ne 1 ]] || ! grep -q '^orvane: cannot start .*libexec/orvane/orvane: ' message; then
    fail "without the toolkit program: $(cat message)"
fi
echo "the figures and the trace without the toolkit, the rest through its program"
