#!/bin/bash
# A patrol of a large generated service by the stand-in terminal:
#   bench/standin_world.sh BUILD [FORUMS] [MESSAGES] [MEMBERS]
# BUILD is a build folder holding release/hideterm, release/quilbay1.scr and
# tools/quillbay-service. Generates a service of FORUMS forums (default 100)
# with MESSAGES messages (default 100000) and MEMBERS members (default 1000),
# patrols every forum in one connection and reports the times. Then checks,
# from the service's own folder and not through the program's readers, that
# the captures are CP932 with CR LF line ends and hold one note header for
# every message the member had not read. Work files go to BENCH_WORK (default
# a fresh folder under /tmp) and are removed at the end.
set -euo pipefail

build=$(realpath "${1:?usage: standin_world.sh BUILD [FORUMS] [MESSAGES] [MEMBERS]}")
forums=${2:-100}
messages=${3:-100000}
members=${4:-1000}
for program in "$build/release/hideterm" "$build/tools/quillbay-service"; do
    [ -x "$program" ] || { echo "missing $program" >&2; exit 2; }
done

work=${BENCH_WORK:-$(mktemp -d /tmp/quillbay-world.XXXXXX)}
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
export QUILLBAY_TODAY=1997-04-15 QUILLBAY_WINDIR=$work/windows QUILLBAY_SERVICE_DIR=$work/service
term=$work/hideterm
mkdir -p "$QUILLBAY_WINDIR" "$term/log" "$term/upload" "$term/download"
printf '[Environment]\r\nLogPath=%s\r\nUploadPath=%s\r\nDownloadPath=%s\r\nScriptPath=%s\r\n[TOVASCII]\r\nDialNo=0334510101\r\nScriptFile=QUILBAY.SCR\r\n' \
    "$term/log" "$term/upload" "$term/download" "$term" >"$QUILLBAY_WINDIR/hideterm.ini"
cp "$build/release/hideterm" "$build/release/quilbay1.scr" "$term/"
mv "$term/quilbay1.scr" "$term/quilbay.scr"

start=$(date +%s.%N)
"$build/tools/quillbay-service" generate "$QUILLBAY_SERVICE_DIR" --forums "$forums" --notes "$messages" \
    --members "$members"
generated=$(date +%s.%N)

# One line per forum: its ID (the first field of forums.txt) and a capture name.
ids=$(LC_ALL=C awk -F'"' '{print $2}' "$QUILLBAY_SERVICE_DIR/forums.txt")
n=0
for id in $ids; do
    n=$((n + 1))
    printf '%s,F%d.log\r\n' "$id" "$n"
done >"$term/upload/tovforum.txt"
printf 'bye\r\n' >>"$term/upload/tovforum.txt"

cp "$QUILLBAY_SERVICE_DIR/reads.txt" "$work/reads.before"
(cd "$term" && ./hideterm '"tovascii"')
patrolled=$(date +%s.%N)

# The read marks before the patrol are kept: its "bye" rewrites reads.txt.
# The messages the member had not read, per forum, from the service's own
# files: records are the lines that do not begin with "|", their first two
# fields the base note and the response; a read mark is member, forum, base
# note, last response read.
declare -A unread
n=0
for id in $ids; do
    n=$((n + 1))
    file=$(LC_ALL=C awk -F'"' -v id="$id" '$2 == id {print $6}' "$QUILLBAY_SERVICE_DIR/forums.txt")
    unread[$n]=$(LC_ALL=C awk -F, -v id="\"$id\"" '
        { sub(/\r$/, "") }
        FNR == NR { if ($2 == id) last[$3] = $4; next }
        /^\|/ || /^$/ { next }
        !($1 in last) || $2 > last[$1] { count++ }
        END { print count + 0 }' "$work/reads.before" "$QUILLBAY_SERVICE_DIR/$file")
done

failures=0
expected=0
found=0
for i in $(seq 1 "$n"); do
    capture=$term/log/F$i.log
    lines=$(LC_ALL=C grep -ac '' "$capture")
    crlf=$(LC_ALL=C grep -ac $'\r$' "$capture")
    headers=$(LC_ALL=C grep -ac '^ Note ' "$capture")
    if [ "$lines" != "$crlf" ] || ! iconv -f CP932 -t UTF-8 "$capture" >/dev/null 2>&1; then
        echo "F$i.log: not CP932 with CR LF line ends" >&2
        failures=$((failures + 1))
    fi
    if [ "$headers" != "${unread[$i]}" ]; then
        echo "F$i.log: $headers note headers, the service had ${unread[$i]} unread messages" >&2
        failures=$((failures + 1))
    fi
    expected=$((expected + unread[$i]))
    found=$((found + headers))
done

printf 'generate: %.2f s\n' "$(echo "$generated - $start" | bc)"
printf 'patrol of %d forums: %.2f s, %d of %d unread messages captured (%s MB of captures)\n' "$n" \
    "$(echo "$patrolled - $generated" | bc)" "$found" "$expected" "$(du -sm "$term/log" | cut -f1)"
[ "$failures" = 0 ] || { echo "$failures captures wrong" >&2; exit 1; }
