#!/usr/bin/env bash
# Every C++ source and header follows .clang-format.
set -euo pipefail
cd "$1"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} files formatted"
