#!/usr/bin/env bash
# Every C++ source and header follows .clang-format, as laid out by the one
# clang-format version the sources are formatted with: other versions lay out
# some constructs differently (pointers to members, for one). Where that
# version is not installed, the check reports itself skipped and why.
# Usage: check_format.sh SOURCE_DIR SKIP_STATUS
set -euo pipefail
cd "$1"
skip_status=$2
version=$(<tests/packaging/clang-format-version)

clang_format=""
for candidate in "clang-format-$version" clang-format; do
    command -v "$candidate" >/dev/null || continue
    if [[ "$("$candidate" --version)" =~ version\ $version\. ]]; then
        clang_format=$candidate
        break
    fi
done
if [[ -z "$clang_format" ]]; then
    echo "SKIPPED: clang-format $version is not installed (scripts/install-deps.sh test installs" \
         "clang-format-$version where this release has it)"
    exit "$skip_status"
fi

mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
"$clang_format" --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} files formatted by $("$clang_format" --version)"
