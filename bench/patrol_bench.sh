#!/bin/bash
# The post-processing of a patrol of a large generated service against the
# log splitter alone over the same captures:
#   bench/patrol_bench.sh BUILD [FORUMS] [MESSAGES]
# BUILD is a release build folder holding release/quillbay, release/hideterm,
# release/quilbay1.scr, tools/quillbay-service and bench/bench_postprocess.
# The stand-in terminal patrols every forum of a generated service (default
# 100 forums, 100,000 messages) once; the post-processing then files its
# captures into an empty store, and `quillbay split` splits copies of the same
# forum captures into another empty store. Reports time and peak memory of both.
set -euo pipefail

build=$(realpath "${1:?usage: patrol_bench.sh BUILD [FORUMS] [MESSAGES]}")
forums=${2:-100}
messages=${3:-100000}
quillbay=$build/release/quillbay
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" "$build/release/hideterm" "$build/tools/quillbay-service" \
    "$build/bench/bench_postprocess" /usr/bin/time
export QUILLBAY_TODAY=1997-04-15 QUILLBAY_SERVICE_DIR=$work/service

"$build/tools/quillbay-service" generate "$QUILLBAY_SERVICE_DIR" --forums "$forums" --notes "$messages" \
    --members 1000 >/dev/null

make_store patrol
term=$work/patrol/hideterm
printf '[Environment]\r\nLogPath=%s\r\nUploadPath=%s\r\nDownloadPath=%s\r\nScriptPath=%s\r\n[TOVASCII]\r\nDialNo=0334510101\r\nScriptFile=QUILBAY.SCR\r\n' \
    "$term/log" "$term/upload" "$term/download" "$term" >"$work/patrol/windows/hideterm.ini"
cp "$build/release/hideterm" "$term/"
cp "$build/release/quilbay1.scr" "$term/quilbay.scr"
n=0
for id in $(LC_ALL=C awk -F'"' '{print $2}' "$QUILLBAY_SERVICE_DIR/forums.txt"); do
    n=$((n + 1))
    printf '%s,F%d.log\r\n' "$id" "$n"
done >"$term/upload/tovforum.txt"
printf 'bye\r\n' >>"$term/upload/tovforum.txt"
(cd "$term" && QUILLBAY_WINDIR=$work/patrol/windows ./hideterm '"tovascii"')

make_store split
cp "$term"/log/F*.log "$work/split/hideterm/log/"

measure() {  # label, then the command; prints wall seconds and peak MB
    local label=$1
    shift
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null
    read -r seconds kilobytes <"$work/time"
    printf '%-16s %6.2f s  %4d MB\n' "$label" "$seconds" $((kilobytes / 1024))
    eval "${label//[^a-z]/}_seconds=$seconds"
}
echo "$(du -sm "$term/log" | cut -f1) MB of captures, $n forums"
QUILLBAY_WINDIR=$work/patrol/windows measure "postprocess" "$build/bench/bench_postprocess"
QUILLBAY_WINDIR=$work/split/windows measure "split" "$quillbay" --yes split "$work"/split/hideterm/log/F*.log
echo "post-processing / split: $(echo "scale=2; $postprocess_seconds / $split_seconds" | bc)"
