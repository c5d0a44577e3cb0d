#!/usr/bin/env bash
# Regenerates docs/gallery.md and its pictures in docs/gallery/ from the
# screenshot test: builds test_qt, lets the gallery test render every window
# into build/gallery, copies that into docs and runs the test again, which now
# finds the docs as it renders them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" test_qt
export QT_QPA_PLATFORM=offscreen
"$root/build/tests/test_qt" --gtest_filter='Gallery.*' >/dev/null || true
[ -f "$root/build/gallery/gallery.md" ] || { echo "the gallery test wrote no gallery" >&2; exit 1; }
rm -rf "$root/docs/gallery"
cp -r "$root/build/gallery/gallery" "$root/docs/gallery"
cp "$root/build/gallery/gallery.md" "$root/docs/gallery.md"
"$root/build/tests/test_qt" --gtest_filter='Gallery.*' --gtest_brief=1
