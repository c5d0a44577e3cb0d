#!/bin/bash
# The export and the split against their floors, on both shapes of store
# (make_shape_stores in common.sh):
#   bench/export_bench.sh BUILD [RUNS]
# BUILD is a release build folder holding release/quillbay and
# bench/bench_capture (see bench/CMakeLists.txt). For each store reports, as
# the median of RUNS runs (default 3) taken side by side, the time and peak
# memory of `quillbay export mbox` of every forum beside one
# `iconv -f CP932 -t UTF-8` of the capture the store was made of (the
# conversion the export cannot do without), and of `quillbay split` of that
# capture into an empty store beside the untar of the store's files into an
# empty folder (creating the files, which the split cannot do without); then,
# once, the peak memory of the split, search and export of a store holding one
# line of LONG_LINE_MEGABYTES (default 50). BENCH_CPUS=0,1 runs every measured
# command on those processors alone. Work files go to BENCH_WORK (default a
# fresh folder under /tmp) and are removed at the end.
set -euo pipefail

build=$(realpath "${1:?usage: export_bench.sh BUILD [RUNS]}")
runs=${2:-3}
quillbay=$build/release/quillbay
generate=$build/bench/bench_capture
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" "$generate" /usr/bin/time
export QUILLBAY_TODAY=1997-05-30
long_line_megabytes=${LONG_LINE_MEGABYTES:-50}

echo "generating and splitting the stores in $work ..."
make_shape_stores
for shape in "${shapes[@]}"; do tar -cf "$work/$shape.tar" -C "$work/$shape" tov; done

# What the runs write stays until the end: the file system frees what is
# deleted (and discards it) while the next run would be measured.
for shape in "${shapes[@]}"; do
    results=$work/$shape
    for run in $(seq "$runs"); do
        measure_synced iconv -f CP932 -t UTF-8 "$work/$shape.log" >> "$results-iconv.txt"
        measure_synced "$quillbay" --windows-dir "$work/$shape/windows" export mbox "$work/$shape$run.mbox" \
            >> "$results-mbox.txt"
        mkdir "$work/untar-$shape$run"
        measure_synced tar -xf "$work/$shape.tar" -C "$work/untar-$shape$run" >> "$results-untar.txt"
        make_store "split-$shape$run"
        measure_synced "$quillbay" --windows-dir "$work/split-$shape$run/windows" --yes split "$work/$shape.log" \
            >> "$results-split.txt"
    done
done

# One line of LONG_LINE_MEGABYTES in a message of a store.
{
    printf ' Note 1 LONG (FLONG)\r\n[ BASENOTE ]\r\nTitle:long\r\n'
    printf 'Bytes:   512  Date : Thu May 05/01/97 21:00  Author:QLB00001 (long)\r\n\r\n'
    head -c $(( long_line_megabytes * 1048576 )) /dev/zero | tr '\0' 'x'
    printf '\r\n\r\nMENU>> '
} > "$work/long.log"
make_store long
read -r long_split_s long_split_kb < <(measure "$quillbay" --windows-dir "$work/long/windows" --yes split "$work/long.log")
read -r long_search_s long_search_kb < <(measure "$quillbay" --windows-dir "$work/long/windows" search xxx)
read -r long_export_s long_export_kb < <(measure "$quillbay" --windows-dir "$work/long/windows" export mbox "$work/long.mbox")

echo
echo "median of $runs runs, $(processors); times in seconds, peak memory in MB"
printf '%-5s %-7s %-11s %-11s %-6s %-11s %-11s %s\n' store MB iconv "export mbox" ratio untar split ratio
for shape in "${shapes[@]}"; do
    results=$work/$shape
    read -r iconv_s iconv_kb < <(summary < "$results-iconv.txt")
    read -r mbox_s mbox_kb < <(summary < "$results-mbox.txt")
    read -r untar_s untar_kb < <(summary < "$results-untar.txt")
    read -r split_s split_kb < <(summary < "$results-split.txt")
    printf '%-5s %-7s %5s %3s MB %5s %3s MB %-6s %5s %3s MB %5s %3s MB %s\n' "$shape" \
        $(( $(stat -c %s "$work/$shape.log") / 1048576 )) "$iconv_s" $(( iconv_kb / 1024 )) \
        "$mbox_s" $(( mbox_kb / 1024 )) "$(ratio "$mbox_s" "$iconv_s")" "$untar_s" $(( untar_kb / 1024 )) \
        "$split_s" $(( split_kb / 1024 )) "$(ratio "$split_s" "$untar_s")"
done
for shape in "${shapes[@]}"; do
    echo "$shape: $(find "$work/$shape/tov" -mindepth 2 -name '%*.log' | wc -l) past logs;" \
        "$("$quillbay" --windows-dir "$work/$shape/windows" export mbox "$work/$shape.mbox" | cut -d' ' -f1) messages exported"
done
echo "one line of $long_line_megabytes MB: split $(( long_split_kb / 1024 )) MB, search $(( long_search_kb / 1024 )) MB," \
    "export $(( long_export_kb / 1024 )) MB"
echo "(target: export / iconv at most 1.0, split / untar at most 1.1, peak memory under 32 MB)"
