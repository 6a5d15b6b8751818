#!/usr/bin/env bash
# Installs what is missing, builds, and runs every benchmark on a virtual
# display: five repetitions of each, the table of their aggregates, then
# each target as the ratio of medians to its reference from the same run.
# Then the real program against the direct-form yardstick, side by side in
# one run (bench/real_program.py): CPU time of a repaint in one and 85
# passes, of a Copy in dynamic mode with each format asked for once, and
# the copy's peak and remaining memory, each target as a ratio; and, where
# emscripten and Chromium are installed, the page in a browser
# (bench/web_page.py): its one- and 85-pass paints and a key's whole cost
# against the same yardstick, the key against the paint alone, and the time
# from opening its one file to its first paint.
# Usage: scripts/bench.sh [--runs R] [--json FILE] [--record] [more Google Benchmark options]
#   --record  also writes the real program's figures, with the date, the
#             commit and the machine, into docs/performance.md
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ORVANE_BUILD_DIR:-$root/build}

json_copy=""
record=false
real_program_runs=1
benchmark_options=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --json) json_copy=${2:?"--json needs a file name"}; shift 2 ;;
        --runs) real_program_runs=${2:?"--runs needs a count"}; shift 2 ;;
        --record) record=true; shift ;;
        *) benchmark_options+=("$1"); shift ;;
    esac
done

"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh"

json=$(mktemp)
trap 'rm -f "$json"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$build_dir/bench/orvane_bench" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json "${benchmark_options[@]}"

if [[ -n $json_copy ]]; then
    cp "$json" "$json_copy"
    echo "JSON written to $json_copy"
fi
jq -r -f "$root/bench/ratios.jq" "$json"

echo
figures=$(mktemp)
trap 'rm -f "$json" "$figures"' EXIT
web=()
if command -v emcc >/dev/null && [[ -x /usr/bin/chromium ]]; then
    "$root/scripts/build-web.sh"
    web=(--web "$root/build/web")
fi
python3 "$root/bench/real_program.py" "$build_dir/src/bin/orvane" --runs "$real_program_runs" \
    "${web[@]}" | tee "$figures"

if $record; then
    commit=$(git -C "$root" rev-parse --short HEAD)
    git -C "$root" diff --quiet HEAD -- src bench || commit="$commit with uncommitted changes"
    python3 "$root/scripts/record_performance.py" "$root/docs/performance.md" "$figures" --commit "$commit"
    echo "Written into docs/performance.md"
fi
