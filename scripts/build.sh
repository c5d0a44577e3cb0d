#!/usr/bin/env bash
# Configures and builds everything into build/ (release folder: build/release).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBAY_WERROR=$werror >/dev/null
cmake --build "$root/build"
