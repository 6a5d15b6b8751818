#!/usr/bin/env bash
# Builds Orvane for 64-bit Windows on this Debian machine: installs the
# cross tools that are missing, builds the toolkit for Windows once (it is
# cached outside the clone), then the program, its tests, the installer and
# a portable zip, into build-windows/ (or $ORVANE_WINDOWS_BUILD_DIR).
# The installer ships the program as a release: a toolkit assertion stays
# silent in it, although the tests are built beside it.
# Quiet unless something fails; the last line is the installer's path.
set -euo pipefail
# shellcheck source=windows/settings.sh
source "$(dirname "$0")/windows/settings.sh"

"$windows_scripts/install-tools.sh"
"$windows_scripts/build-wxmsw.sh" >/dev/null

mkdir -p "$windows_build_dir"
log=$windows_build_dir/build.log
if ! {
    cmake -S "$repo_root" -B "$windows_build_dir" \
        -DCMAKE_TOOLCHAIN_FILE="$repo_root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DwxWidgets_CONFIG_EXECUTABLE="$wx_config" \
        -DORVANE_BUILD_BENCHMARKS=OFF -DORVANE_TOOLKIT_ASSERTS=SILENT "$@" &&
        cmake --build "$windows_build_dir" --parallel "${ORVANE_JOBS:-2}" &&
        (cd "$windows_build_dir" && cpack -G "NSIS;ZIP")
} >"$log" 2>&1; then
    cat "$log" >&2
    echo "Windows build failed (log: $log)" >&2
    exit 1
fi

package_name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$windows_build_dir/CPackConfig.cmake")
installer=$windows_build_dir/$package_name.exe
[[ -f $installer ]] || { echo "No installer at $installer" >&2; exit 1; }
echo "$installer"
