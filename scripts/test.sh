#!/usr/bin/env bash
# The README's test command. Installs what is missing, builds, and runs the
# tests on a virtual display.
#
#   scripts/test.sh           everything: the normal build's tests (those
#                             that need no display focus in parallel; the
#                             paste into LibreOffice Draw among them), then
#                             the program's tests again under AddressSanitizer
#                             and UndefinedBehaviorSanitizer (CMake preset
#                             "sanitize", build-sanitize/), the storm among
#                             them, then the drawing and window tests of the
#                             plain drawing alone (preset "plain",
#                             build-plain/), then the fresh-machine and
#                             Windows tests
#   scripts/test.sh --quick   the loop for development: the tests that need
#                             no keyboard focus (model, page, cli, picture, app,
#                             drawing, style, scripts) in parallel, one build
#   scripts/test.sh --setup   install, configure and build; no tests
#
# A failing pass does not stop the next one; the run ends with one summary
# of every test that failed, and fails if any did.
#
# ORVANE_TEST_EXCLUDE   a CTest label expression of tests to leave out,
#                       e.g. 'fresh|windows'
# ORVANE_STORM_COMMANDS the storm test's length (2000 commands)
# ORVANE_SKIP_INSTALL=1 no package check (scripts/install-deps.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}
# The presets' binary directories (CMakePresets.json).
sanitize_dir=$root/build-sanitize
plain_dir=$root/build-plain
storm_commands=${ORVANE_STORM_COMMANDS:-2000}
exclude=${ORVANE_TEST_EXCLUDE:-}

# Runs the passes in one private X server; the tests that share its keyboard
# focus and clipboard are marked to run alone (RUN_SERIAL).
run_passes() {
    local log passed=0 failed=0 failures=() pass title dir run leave args status summary total failed_here
    log=$(mktemp)
    for pass in "$@"; do
        IFS=';' read -r title dir run leave <<<"$pass"
        [[ -n $exclude ]] && leave=${leave:+$leave|}$exclude
        args=(--output-on-failure --parallel "$(nproc)" --no-tests=ignore)
        [[ -n $run ]] && args+=(--label-regex "^($run)$")
        [[ -n $leave ]] && args+=(--label-exclude "^($leave)$")
        if [[ $dir == "$sanitize_dir" ]]; then
            args+=(--preset sanitize)  # found in the source directory
        elif [[ $dir == "$plain_dir" ]]; then
            args+=(--preset plain)
        else
            args+=(--test-dir "$dir" --timeout 3600)
        fi
        echo
        echo "== $title"
        status=0
        (cd "$root" && ctest "${args[@]}") 2>&1 | tee "$log" || status=$?
        if summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log"); then
            read -r total failed_here <<<"$(sed -E 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\2 \1/' <<<"$summary")"
            passed=$((passed + total - failed_here))
            failed=$((failed + failed_here))
            while IFS= read -r line; do
                failures+=("$title: ${line#"${line%%[![:space:]]*}"}")
            done < <(sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || true)
        elif ((status != 0)); then  # no summary: nothing ran, or CTest itself failed
            failed=$((failed + 1))
            failures+=("$title: CTest did not run")
        fi
    done
    rm -f "$log"
    echo
    if ((${#failures[@]})); then
        echo "Every test that failed:"
        printf '  %s\n' "${failures[@]}"
    fi
    echo "Summary: $passed passed, $failed failed"
    ((failed == 0))
}
mode=full
case "${1:-}" in
    --run-passes) shift; run_passes "$@"; exit ;;  # inside the X server
    "") ;;
    --quick) mode=quick ;;
    --setup) mode=setup ;;
    *) echo "usage: $0 [--quick|--setup]" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" -DORVANE_STORM_COMMANDS="$storm_commands"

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
# page, picture, app, drawing, window, e2e, wayland, office (the copy pasted
# into LibreOffice Draw), storm, packaging, style, scripts, fresh or windows.
if [[ $mode == quick ]]; then
    passes=("Quick tests;$build_dir;model|page|cli|picture|app|drawing|style|scripts;")
else
    passes=("Tests of the normal build;$build_dir;;storm|fresh|windows"
            "The program's tests under AddressSanitizer and UndefinedBehaviorSanitizer;$sanitize_dir;model|page|cli|picture|app|drawing|window|e2e|storm;"
            "The plain drawing alone;$plain_dir;drawing|window;"
            "Fresh-machine and Windows tests;$build_dir;fresh|windows;")
fi
# -noreset: by default the X server resets when its last client leaves and
# refuses connections meanwhile, which a test starting at that moment would
# read as "no display".
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    "$root/scripts/test.sh" --run-passes "${passes[@]}"
