#!/usr/bin/env bash
# Checks the modules' layers and that names are not used twice, builds everything and runs every
# test; then the same for the Windows build under Wine: its test programs, a whole demo patrol,
# and one generated world patrolled on both systems, whose stores must be the same.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/check-layers.sh"
"$root/scripts/check-names.sh"
"$root/scripts/build.sh"
(cd "$root/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

"$root/scripts/build-windows.sh"
# Each test case runs in a Wine process of its own, as each runs in a process of its own on Linux.
# Under a full machine Wine now and then starts no program at all (no output, nothing run), so a
# case that fails runs once more; a case that really fails, fails both times.
(cd "$root/build-windows" && ctest --output-on-failure -j"$(nproc)" --timeout 300 --repeat until-pass:2)
"$root/scripts/demo.sh" --windows
"$root/tests/scripts/same-store.sh" "$root/build" "$root/build-windows"
