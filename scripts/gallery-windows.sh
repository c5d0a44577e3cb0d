#!/usr/bin/env bash
# Draws every window of the gallery with the Win32 front end under Wine on a
# virtual display, as on a Japanese Windows, and checks each for controls that
# are cut off, stick out or overlap (test_win32). Without --check it also takes
# each window's picture from the screen into docs/gallery-windows/, beside the
# Qt pictures that scripts/gallery.sh makes; the sample installation lies on
# the prefix's own C: drive, so the pictures show a member's paths (C:\TOV).
#   scripts/gallery-windows.sh [--check] [BUILD [TEST OPTIONS...]]   (BUILD: the Windows build folder, build-windows)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=false
if [ "${1:-}" = "--check" ]; then
    check=true
    shift
fi
build="$(cd "${1:-$root/build-windows}" && pwd)"
shift || true
test="$build/tests/test_win32.exe"
[ -f "$test" ] || { echo "gallery-windows: no $test (build test_win32 in the Windows build first)" >&2; exit 1; }

. "$root/scripts/wine-desktop.sh"
trap wine_desktop_stop EXIT
wine_desktop_start "$build" gallery

capture="$build/gallery-windows"
rm -rf "$capture"
mkdir -p "$capture"
export QUILLBAY_SAMPLE_ROOT='C:\'
if $check; then
    wine "$test" --gtest_brief=1 "$@"
    exit
fi

QUILLBAY_CAPTURE="$(winepath -w "$capture")" wine "$test" --gtest_brief=1 "$@" &
runner=$!
# Each window waits on the screen until its picture is taken and shown.txt removed.
while kill -0 "$runner" 2>/dev/null; do
    if [ -f "$capture/shown.txt" ]; then
        read -r name x y width height <"$capture/shown.txt"
        sleep 0.2  # the window draws itself
        import -window root -crop "${width}x${height}+${x}+${y}" +repage -colors 256 "PNG8:$capture/$name.png"
        rm "$capture/shown.txt"
    fi
    sleep 0.05
done
wait "$runner" || status=$?
# The control sampler is the tests' own window, not one of the program's.
rm -f "$capture/ControlSampler.png"
rm -rf "$root/docs/gallery-windows"
cp -r "$capture" "$root/docs/gallery-windows"
exit "${status:-0}"
