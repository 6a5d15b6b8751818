#!/usr/bin/env bash
# Runs a Windows program under wine in the project's own prefix, with Unix
# line ends on its standard output; exits with the program's status.
#
# Under heavy load wine's loader now and then aborts as the program exits
# ("Inconsistency detected by ld.so: dl-fini.c"), after the program has done
# its work; such a run is made once more. Any other failure stands.
set -euo pipefail
# shellcheck source=settings.sh
source "$(dirname "$0")/settings.sh"

output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
for attempt in 1 2; do
    status=0
    wine "$@" >"$output" 2>"$errors" || status=$?
    if [[ $status -ne 0 && $attempt -eq 1 ]] &&
        grep -q "Inconsistency detected by ld.so" "$errors"; then
        echo "wine-run.sh: wine's loader aborted at exit; running $1 once more" >&2
        continue
    fi
    break
done
tr -d '\r' <"$output"
cat "$errors" >&2
exit "$status"
