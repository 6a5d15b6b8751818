#!/usr/bin/env bash
# The README's test command. Installs what is missing, builds, and runs the
# tests on a virtual display.
#
#   scripts/test.sh           everything: the normal build's tests (those
#                             that need no display focus in parallel; the
#                             paste into LibreOffice Draw and the storm
#                             among them), then
#                             the program's tests again under AddressSanitizer
#                             and UndefinedBehaviorSanitizer (CMake preset
#                             "sanitize", build-sanitize/), the storm among
#                             them, then the model, drawing and window tests of
#                             the plain drawing alone (preset "plain",
#                             build-plain/), then the fresh-machine and
#                             Windows tests
#   scripts/test.sh --quick   the loop for development: the tests that need
#                             no keyboard focus (model, page, painter, cli,
#                             app, drawing, style, scripts) in parallel, one
#                             build
#   scripts/test.sh --setup   install, configure and build; no tests
#
# Every pass runs on one private virtual X display that the script starts
# and ends. A failing pass does not stop the next one; the run ends with
# every test that failed, the skipped ones, and "Summary: N passed, N
# failed" (", N skipped"), counted from the JUnit files CTest writes, and
# fails if any test did. Every label a pass names must match tests, or the
# pass fails; a pass whose labels ORVANE_TEST_EXCLUDE all leaves out is not
# run, and says so.
#
# ORVANE_TEST_EXCLUDE   a CTest label expression of tests to leave out,
#                       e.g. 'fresh|windows'
# ORVANE_STORM_COMMANDS the storm test's length (2000 commands)
# ORVANE_SKIP_INSTALL=1 no package check (scripts/install-deps.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}
storm_commands=${ORVANE_STORM_COMMANDS:-2000}
exclude=${ORVANE_TEST_EXCLUDE:-}

mode=full
case "${1:-}" in
    "") ;;
    --quick) mode=quick ;;
    --setup) mode=setup ;;
    *) echo "usage: $0 [--quick|--setup]" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" -DORVANE_STORM_COMMANDS="$storm_commands"

# A configure preset's binary directory, as CMakePresets.json names it.
preset_dir() {
    python3 - "$root/CMakePresets.json" "$1" "$root" <<'PY'
import json, sys
presets = json.load(open(sys.argv[1]))["configurePresets"]
[binary_dir] = [preset["binaryDir"] for preset in presets if preset["name"] == sys.argv[2]]
print(binary_dir.replace("${sourceDir}", sys.argv[3]))
PY
}
sanitize_dir=$(preset_dir sanitize)
plain_dir=$(preset_dir plain)

# Builds a preset's tree quietly; its log stays in the tree.
build_preset() {
    local preset=$1 dir=$2 log
    shift 2
    mkdir -p "$dir"
    log=$dir/build.log
    if ! { cmake --preset "$preset" "$@" && cmake --build --preset "$preset"; } >"$log" 2>&1; then
        cat "$log" >&2
        echo "The $preset build failed (log: $log)" >&2
        exit 1
    fi
}
if [[ $mode == full ]]; then
    # The presets are found in the current directory.
    cd "$root"
    build_preset sanitize "$sanitize_dir" -DORVANE_STORM_COMMANDS="$storm_commands"
    build_preset plain "$plain_dir"
fi
[[ $mode == setup ]] && exit 0

# The passes, each "title;directory;labels to run;labels to leave out" (CTest
# label expressions; empty: all, none). Every test has one label: model,
# page, painter, cli, app, drawing, window, e2e, wayland, office
# (the copy pasted into LibreOffice Draw), clients (Inkscape), storm,
# packaging, docs, style, scripts, fuzz, web (the page in headless
# Chromium), fresh or windows.
if [[ $mode == quick ]]; then
    passes=("Quick tests;$build_dir;model|page|painter|cli|app|drawing|style|scripts;")
else
    passes=("Tests of the normal build;$build_dir;;fresh|windows"
            "The program's tests under AddressSanitizer and UndefinedBehaviorSanitizer;$sanitize_dir;model|page|painter|cli|app|drawing|window|e2e|storm;"
            "The plain drawing alone;$plain_dir;model|drawing|window;"
            "Fresh-machine and Windows tests;$build_dir;fresh|windows;")
fi
# What the run leaves behind goes here: the X server's cookie and log, and
# each pass's results as CTest writes them (JUnit XML).
scratch=$(mktemp -d)
xvfb_pid=""
clean_up() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 130' INT  # so that the EXIT trap ends the X server on Ctrl-C too
trap 'exit 143' TERM

# Starts the run's one private X server and points DISPLAY at it. With
# -displayfd the server takes the first free display number itself and
# writes it once it accepts connections, so runs side by side on one
# machine never race for a number. Its cookie is made before the number is
# known, so the entry is for any display (family ffff); the server reads
# only the cookie. -noreset: by default the X server resets when its last
# client leaves and refuses connections meanwhile, which a test starting at
# that moment would read as "no display".
start_display() {
    local cookie_name number=""
    cookie_name=4d49542d4d414749432d434f4f4b49452d31  # MIT-MAGIC-COOKIE-1 in hex
    export XAUTHORITY=$scratch/Xauthority
    printf 'ffff 0000  0000  0012 %s 0010 %s\n' "$cookie_name" "$(mcookie)" | xauth -q nmerge -
    mkfifo "$scratch/display-number"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$scratch/display-number" 2>"$scratch/Xvfb.log" &
    xvfb_pid=$!
    read -r -t 60 number <"$scratch/display-number" || true
    if [[ ! $number =~ ^[0-9]+$ ]]; then
        cat "$scratch/Xvfb.log" >&2
        echo "The virtual X server did not start" >&2
        exit 1
    fi
    export DISPLAY=:$number
}

# Runs one pass; its results are added to "results" for the summary. The
# tests that share the display's keyboard focus and clipboard are marked to
# run alone (RUN_SERIAL). Every label the pass names (those that
# ORVANE_TEST_EXCLUDE leaves in) must match tests: a label that no test
# carries any more fails the pass, rather than leave its tests out unseen.
results=()
run_pass() {
    local junit=$1 title dir run leave where label labels=() missing=() args status=0
    IFS=';' read -r title dir run leave <<<"$2"
    if [[ -n $run ]]; then
        IFS='|' read -r -a labels <<<"$run"
        if [[ -n $exclude ]]; then
            for label in "${!labels[@]}"; do
                [[ ${labels[label]} =~ ^($exclude)$ ]] && unset 'labels[label]'
            done
            if ((${#labels[@]} == 0)); then
                echo
                echo "== $title: not run, ORVANE_TEST_EXCLUDE='$exclude' leaves out all its labels"
                return
            fi
        fi
    fi
    [[ -n $exclude ]] && leave=${leave:+$leave|}$exclude
    if [[ $dir == "$sanitize_dir" ]]; then
        where=(--preset sanitize)  # found in the source directory
    elif [[ $dir == "$plain_dir" ]]; then
        where=(--preset plain)
    else
        where=(--test-dir "$dir")
    fi
    args=("${where[@]}" --output-on-failure --parallel "$(nproc)" --no-tests=error --output-junit "$junit")
    [[ $dir == "$build_dir" ]] && args+=(--timeout 3600)
    [[ -n $run ]] && args+=(--label-regex "^($run)$")
    [[ -n $leave ]] && args+=(--label-exclude "^($leave)$")
    echo
    echo "== $title"
    for label in "${labels[@]}"; do
        (cd "$root" && ctest "${where[@]}" -N --label-regex "^$label$") | grep -q '^Total Tests: [1-9]' ||
            missing+=("$label")
    done
    (cd "$root" && ctest "${args[@]}") || status=$?
    if ((${#missing[@]} > 0)); then
        echo "No test carries the label(s) ${missing[*]}, which this pass runs"
        ((status != 0)) || status=1
    fi
    results+=("$title" "$status" "$junit")
}

start_display
echo "The tests' display: $DISPLAY"
for index in "${!passes[@]}"; do
    run_pass "$scratch/pass-$index.xml" "${passes[index]}"
done
echo
# Counted from the JUnit files: every failed test, the skipped ones, and
# "Summary: N passed, N failed"; the run fails if any test did.
if ((${#results[@]} == 0)); then
    echo "Summary: no pass ran (ORVANE_TEST_EXCLUDE='$exclude')"
    exit 0
fi
python3 "$root/scripts/test_summary.py" "${results[@]}"
