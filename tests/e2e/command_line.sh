#!/usr/bin/env bash
# Only the toolkit's standard options: --help shows the usage and succeeds,
# with a display and without one; anything else is refused; without a
# display the program ends with an error instead of a crash. None of them
# leaves a temporary file behind.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

temp_dir=$work_dir/tmp
mkdir "$temp_dir"

# display | arguments | expected status (0, or "fail" for any non-zero) | text expected in the output
cases=(
    "yes|--help|0|Usage: orvane"
    "yes|-h|0|Usage: orvane"
    "no|--help|0|Usage: orvane"
    "yes|--bogus|fail|Unknown long option 'bogus'"
    "no||fail|DISPLAY"
)
for case in "${cases[@]}"; do
    IFS='|' read -r with_display arguments expected_status expected_text <<<"$case"
    environment=()
    [[ $with_display == no ]] && environment=(-u DISPLAY -u WAYLAND_DISPLAY)
    status=0
    # shellcheck disable=SC2086  # one word per argument
    output=$(timeout "$E2E_TIMEOUT_SECONDS" env "${environment[@]}" TMPDIR="$temp_dir" \
        "$ORVANE" $arguments 2>&1) || status=$?
    label="'orvane $arguments' (display: $with_display)"
    ((status != 124)) || fail "$label did not end"
    # 129 to 191: killed by a signal (a crash); 255 is an ordinary failure.
    ((status <= 128 || status >= 192)) || fail "$label died with status $status"
    if [[ $expected_status == 0 ]]; then
        [[ $status == 0 ]] || fail "$label ended with status $status"
    else
        [[ $status != 0 ]] || fail "$label succeeded"
    fi
    grep -qF -- "$expected_text" <<<"$output" || fail "$label did not say '$expected_text': $output"
    left=$(find "$temp_dir" -mindepth 1 | head -n 5)
    [[ -z $left ]] || fail "$label left temporary files behind: $left"
done

echo "PASS"
