#!/usr/bin/env bash
# Cross-compiles the Windows programs with MinGW-w64 into build-windows/ (release folder:
# build-windows/release, with quillbay.exe, hideterm.exe, the help file and the release files;
# quillbay-service.exe in build-windows/tools, the test programs in build-windows/tests): the
# targets named (scripts/build-windows.sh quillbay hideterm), or everything without a name.
# The programs and tests run under Wine: scripts/wine-run.sh build-windows/wine PROGRAM.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" windows
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$root/build-windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQUILLBAY_WERROR=$werror >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$root/build-windows" "${targets[@]}"
