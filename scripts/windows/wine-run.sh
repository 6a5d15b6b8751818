#!/usr/bin/env bash
# Runs a Windows program under wine in the project's own prefix, with Unix
# line ends on its standard output; exits with the program's status.
set -euo pipefail
source "$(dirname "$0")/settings.sh"
wine "$@" | tr -d '\r'
