#!/bin/bash
# The search of the whole store against grep over the same files:
#   bench/search_bench.sh BUILD [MEGABYTES] [RUNS]
# BUILD is a build folder holding release/quillbay and bench/bench_capture (see
# bench/CMakeLists.txt). Generates a capture of MEGABYTES (default 1024) and
# splits it into an empty store, then reports, as the median of RUNS runs
# (default 3), the time and peak memory of `quillbay search TEXT` and of
# `LC_ALL=C grep -c TEXT` over the files the search reads (the past logs), for
# a rare ASCII text, a rare Japanese one and a frequent one, with `grep`
# printing the lines and `quillbay search --loose` beside them (all output
# goes to /dev/null). Work files go to BENCH_WORK (default
# a fresh folder under /tmp) and are removed at the end.
set -euo pipefail

build=$(realpath "${1:?usage: search_bench.sh BUILD [MEGABYTES] [RUNS]}")
megabytes=${2:-1024}
runs=${3:-3}
quillbay=$build/release/quillbay
generate=$build/bench/bench_capture
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" "$generate" /usr/bin/time
export QUILLBAY_TODAY=1997-05-30

echo "generating and splitting $megabytes MB in $work ..."
make_filled_store store "$megabytes" 4
tov=$work/store/tov
# The files the search reads: every past log, not the latest captures.
find "$tov" -mindepth 2 -name '%*.log' -print0 > "$work/files"
files=$(tr -cd '\0' < "$work/files" | wc -c)
bytes=$(xargs -0 cat < "$work/files" | wc -c)

# grep over the files, with its options, for $needle; xargs ends with 123 when some file holds no hit.
export files_list=$work/files
grep_files=(bash -c 'xargs -0 env LC_ALL=C grep -h "$@" -- "$needle" < "$files_list" || [ $? -eq 123 ]' grep)
search=("$quillbay" --windows-dir "$work/store/windows" search)

echo
echo "store: $(( bytes / 1048576 )) MB of messages in $files past logs"
echo "median of $runs runs:"
printf '  %-14s %9s  %-16s %-16s %-16s %-16s %s\n' text lines "grep -c" grep search "search --loose" "search / grep -c"
for text in QLB12345 はなこ12345 秋葉原; do
    # grep reads the bytes as they are stored.
    needle=$(printf %s "$text" | iconv -f UTF-8 -t CP932)
    export needle
    hits=$("${grep_files[@]}" -c | awk '{ n += $1 } END { print n }')
    for run in $(seq "$runs"); do
        measure "${grep_files[@]}" -c >> "$work/grep-$text.txt"
        measure "${grep_files[@]}" >> "$work/lines-$text.txt"
        measure "${search[@]}" "$text" >> "$work/search-$text.txt"
        measure "${search[@]}" "$text" --loose >> "$work/loose-$text.txt"
    done
    read -r grep_s grep_kb < <(summary < "$work/grep-$text.txt")
    read -r lines_s lines_kb < <(summary < "$work/lines-$text.txt")
    read -r search_s search_kb < <(summary < "$work/search-$text.txt")
    read -r loose_s loose_kb < <(summary < "$work/loose-$text.txt")
    printf '  %-14s %9s  %6s s %4s MB  %6s s %4s MB  %6s s %4s MB  %6s s %4s MB  %s\n' "$text" "$hits" \
        "$grep_s" $(( grep_kb / 1024 )) "$lines_s" $(( lines_kb / 1024 )) "$search_s" $(( search_kb / 1024 )) \
        "$loose_s" $(( loose_kb / 1024 )) "$(ratio "$search_s" "$grep_s")"
done
echo "(target: search / grep at most 1.5; memory independent of the store)"
