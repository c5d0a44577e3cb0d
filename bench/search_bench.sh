#!/bin/bash
# The search of the whole store against grep over the same folder, on both
# shapes of store (make_shape_stores in common.sh):
#   bench/search_bench.sh BUILD [RUNS]
# BUILD is a build folder holding release/quillbay, bench/bench_capture and
# bench/bench_firsthits (see bench/CMakeLists.txt). For each store, for a rare
# ASCII text, a rare Japanese one and a frequent one, reports the time and
# peak memory of `quillbay search TEXT` and `quillbay search TEXT --loose`
# beside their floor, `LC_ALL=C grep -rc -F` of the text's CP932 bytes over
# the store's folder, as the median of RUNS runs (default 3) taken side by
# side; and the search as the search window runs it, up to its first 1,000
# hits (bench_firsthits). All output goes to /dev/null. BENCH_CPUS=0,1 runs
# every measured command on those processors alone. Work files go to
# BENCH_WORK (default a fresh folder under /tmp) and are removed at the end.
set -euo pipefail

build=$(realpath "${1:?usage: search_bench.sh BUILD [RUNS]}")
runs=${2:-3}
quillbay=$build/release/quillbay
generate=$build/bench/bench_capture
first_hits=$build/bench/bench_firsthits
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" "$generate" "$first_hits" /usr/bin/time
export QUILLBAY_TODAY=1997-05-30

echo "generating and splitting the stores in $work ..."
make_shape_stores

echo
echo "median of $runs runs, $(processors); times in seconds, peak memory in MB"
printf '%-5s %-12s %9s  %-11s %-11s %-6s %-11s %-6s %s\n' store text "hit lines" "grep -rc" search ratio \
    "--loose" ratio "first 1,000"
for shape in "${shapes[@]}"; do
    tov=$work/$shape/tov
    search=("$quillbay" --windows-dir "$work/$shape/windows" search)
    for text in QLB12345 はなこ12345 秋葉原; do
        # grep reads the bytes as they are stored.
        needle=$(printf %s "$text" | iconv -f UTF-8 -t CP932)
        hits=$({ "${search[@]}" "$text" || [ $? -eq 1 ]; } | wc -l)
        results=$work/$shape-$text
        for run in $(seq "$runs"); do
            measure env LC_ALL=C grep -rc -F -- "$needle" "$tov" >> "$results-grep.txt"
            measure "${search[@]}" "$text" >> "$results-search.txt"
            measure "${search[@]}" "$text" --loose >> "$results-loose.txt"
            measure "$first_hits" "$work/$shape/windows" "$text" >> "$results-first.txt"
        done
        read -r grep_s grep_kb < <(summary < "$results-grep.txt")
        read -r search_s search_kb < <(summary < "$results-search.txt")
        read -r loose_s loose_kb < <(summary < "$results-loose.txt")
        read -r first_s first_kb < <(summary < "$results-first.txt")
        printf '%-5s %-12s %9s  %5s %3s MB %5s %3s MB %-6s %5s %3s MB %-6s %5s %3s MB\n' "$shape" "$text" "$hits" \
            "$grep_s" $(( grep_kb / 1024 )) "$search_s" $(( search_kb / 1024 )) "$(ratio "$search_s" "$grep_s")" \
            "$loose_s" $(( loose_kb / 1024 )) "$(ratio "$loose_s" "$grep_s")" "$first_s" $(( first_kb / 1024 ))
    done
done
for shape in "${shapes[@]}"; do
    find "$work/$shape/tov" -mindepth 2 -name '%*.log' -printf '%s\n' |
        awk -v shape="$shape" '{ n++; b += $1 } END { printf "%s: %d past logs, %d MB\n", shape, n, b / 1048576 }'
done
echo "(target: search / grep -rc at most 0.5, peak memory under 32 MB)"
