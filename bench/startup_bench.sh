#!/bin/bash
# Start-up of the desktop program to its main window, with a store of many forums:
#   bench/startup_bench.sh BUILD [FORUMS] [RUNS]
# BUILD is a build folder holding release/quillbay, release/hideterm, the
# release files and tools/quillbay-service. Generates a service of FORUMS
# forums (default 100; a fifth more are generated, so that at least FORUMS
# come home), installs Quillbay with the install command, lets one
# patrol of the patrol command bring every forum home into the store, then
# starts the program RUNS times (default 10) on the offscreen platform and
# takes the time from each launch to the moment the program reports its main
# window shown (QUILLBAY_REPORT_SHOWN). Prints the median and the slowest run.
set -euo pipefail

build=$(realpath "${1:?usage: startup_bench.sh BUILD [FORUMS] [RUNS]}")
forums=${2:-100}
runs=${3:-10}
quillbay=$build/release/quillbay
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" "$build/release/hideterm" "$build/tools/quillbay-service"
export QUILLBAY_TODAY=1997-04-15 QUILLBAY_SERVICE_DIR=$work/service QUILLBAY_WINDIR=$work/windows

# Some generated forums hold nothing the member has not read and stay out of the store: a fifth more are generated.
"$build/tools/quillbay-service" generate "$QUILLBAY_SERVICE_DIR" --forums $((forums * 6 / 5)) --notes $((forums * 100)) \
    --members 200 >/dev/null

term=$work/hideterm
mkdir -p "$QUILLBAY_WINDIR" "$term/log" "$term/upload" "$term/download"
printf '[Environment]\r\nExeDir=%s\r\nLogPath=%s\r\nUploadPath=%s\r\nDownloadPath=%s\r\nScriptPath=%s\r\n' \
    "$term" "$term/log" "$term/upload" "$term/download" "$term" >"$QUILLBAY_WINDIR/hideterm.ini"
cp "$build/release/hideterm" "$term/"
"$quillbay" --yes install --from "$build/release" --to "$work/tov" --user-id QLB12345 >/dev/null 2>"$work/install.err" ||
    { cat "$work/install.err" >&2; exit 1; }

args=()
for id in $(LC_ALL=C awk -F'"' '{print $2}' "$QUILLBAY_SERVICE_DIR/forums.txt"); do args+=(--forum "$id"); done
"$quillbay" --yes patrol "${args[@]}" >/dev/null 2>"$work/patrol.err" || { cat "$work/patrol.err" >&2; exit 1; }
stored=$(LC_ALL=C grep -c . "$work/tov/forum.dat")
[ "$stored" -ge "$forums" ] || { echo "only $stored forums came home" >&2; exit 1; }
echo "store: $stored forums"

times=()
for ((i = 0; i < runs; i++)); do
    launched=$(date +%s%N)
    QT_QPA_PLATFORM=offscreen QUILLBAY_REPORT_SHOWN=1 "$quillbay" --screenshot "$work/main.png" 2>"$work/run.err" ||
        { cat "$work/run.err" >&2; exit 1; }
    shown=$(sed -n 's/^main window shown at //p' "$work/run.err")
    times+=($(((shown - launched) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "launch to main window shown, $runs runs: median ${sorted[$((runs / 2))]} ms, slowest ${sorted[$((runs - 1))]} ms"
