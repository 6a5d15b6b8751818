#!/usr/bin/env bash
# Every shell script of the project, the tests' among them, passes the
# linter (shellcheck, settings in .shellcheckrc), following what each sources.
# Usage: check_shell.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v shellcheck >/dev/null ||
    { echo "shellcheck is missing: scripts/install-deps.sh test installs it" >&2; exit 1; }
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck --external-sources "${scripts[@]}"
echo "${#scripts[@]} scripts pass shellcheck $(shellcheck --version | sed -n 's/^version: //p')"
