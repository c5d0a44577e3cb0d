#!/bin/bash
# The log splitter against one conversion of the same capture from CP932:
#   bench/split_bench.sh BUILD [MEGABYTES] [STORE_MESSAGES] [RUNS]
# BUILD is a release build folder holding release/quillbay and bench/bench_capture
# (see bench/CMakeLists.txt). Reports, as the median of RUNS runs (default 3),
# the time and peak memory of `quillbay split` on a capture of MEGABYTES
# (default 100) into an empty store, of `iconv -f CP932 -t UTF-8` on it, and
# of the same split into a store that already holds STORE_MESSAGES messages
# (default 1000000); the same for a scattering capture of MEGABYTES, whose
# responses spread over twelve months of 3,000 base notes, so that every
# message goes to another past-log file; and, once, the peak memory of a
# split of a capture holding one line of LONG_LINE_MEGABYTES (default 200).
# Work files go to BENCH_WORK (default a fresh folder under /tmp) and are
# removed at the end.
set -euo pipefail

build=$(realpath "${1:?usage: split_bench.sh BUILD [MEGABYTES] [STORE_MESSAGES] [RUNS]}")
megabytes=${2:-100}
store_messages=${3:-1000000}
runs=${4:-3}
quillbay=$build/release/quillbay
generate=$build/bench/bench_capture
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" "$generate" /usr/bin/time

# The capture is split on 30 May, the store's own messages a month before, so
# that both splits of the capture create the same past-log files and differ
# only by what the store already holds. No message is dated after its split.
export QUILLBAY_TODAY=1997-05-30
long_line_megabytes=${LONG_LINE_MEGABYTES:-200}

forums=50
base_notes=200
authors=20000

split_into() {
    measure_synced "$quillbay" --windows-dir "$work/$1/windows" --yes split "$2"
}

echo "generating captures in $work ..."
"$generate" "$work/capture.log" "$megabytes" --forums $forums --base-notes $base_notes --authors $authors \
    --first-response 1001 --month 05 --seed 2
# The store's own messages: short ones, the same forums and base notes, earlier responses.
seed_megabytes=$(( store_messages * 330 / 1048576 + 1 ))
"$generate" "$work/store.log" "$seed_megabytes" --forums $forums --base-notes $base_notes --authors $authors \
    --first-response 1 --body-lines 1 --month 04 --seed 3
"$generate" "$work/scatter.log" "$megabytes" --forums 10 --base-notes 300 --authors $authors \
    --months 12 --month 05 --seed 6
# A header, then one line of LONG_LINE_MEGABYTES and a last line without a line end.
{
    printf ' Note 1 LONG (FLONG)\r\n[ RESPONSE: 1 of 1 ]\r\nTitle:long\r\n'
    printf 'Bytes:   512  Date : Thu May 05/01/97 21:00  Author:QLB00001 (long)\r\n'
    head -c $(( long_line_megabytes * 1048576 )) /dev/zero | tr '\0' 'x'
    printf '\r\nMENU>> '
} > "$work/long.log"
capture_bytes=$(stat -c %s "$work/capture.log")
capture_messages=$(grep -c '^ Note' "$work/capture.log")
seed_messages=$(grep -c '^ Note' "$work/store.log")

make_store seeded
read -r seed_s seed_kb < <(QUILLBAY_TODAY=1997-04-30 split_into seeded "$work/store.log")
store_files=$(find "$work/seeded/tov" -type f | wc -l)
store_size=$(du -sh "$work/seeded/tov" | cut -f1)

# The stores stay until the end: for a minute or more after many files are
# deleted, creating files on the same file system costs several times more
# (ext4 passes over the inodes freed last), which would slow the next split.
for run in $(seq "$runs"); do
    measure_synced iconv -f CP932 -t UTF-8 "$work/capture.log" >> "$work/iconv.txt"
    make_store "empty$run"
    split_into "empty$run" "$work/capture.log" >> "$work/first.txt"
    cp -a "$work/seeded" "$work/large$run"
    sed -i "s|$work/seeded|$work/large$run|g" "$work/large$run/windows/quillbay.ini"
    split_into "large$run" "$work/capture.log" >> "$work/second.txt"
    measure_synced iconv -f CP932 -t UTF-8 "$work/scatter.log" >> "$work/scatter-iconv.txt"
    make_store "scatter$run"
    split_into "scatter$run" "$work/scatter.log" >> "$work/scatter.txt"
done
make_store long
read -r long_s long_kb < <(split_into long "$work/long.log")
read -r iconv_s iconv_kb < <(summary < "$work/iconv.txt")
read -r first_s first_kb < <(summary < "$work/first.txt")
read -r second_s second_kb < <(summary < "$work/second.txt")
read -r scatter_iconv_s scatter_iconv_kb < <(summary < "$work/scatter-iconv.txt")
read -r scatter_s scatter_kb < <(summary < "$work/scatter.txt")
peak_kb=$(printf '%s\n' "$first_kb" "$second_kb" "$scatter_kb" "$long_kb" | sort -n | tail -1)

echo
echo "capture: $(( capture_bytes / 1048576 )) MB, $capture_messages messages in $forums forums x $base_notes base notes, $authors authors"
echo "store: $seed_messages messages in $store_files files, $store_size (filled in $seed_s s, peak $(( seed_kb / 1024 )) MB)"
echo "median of $runs runs:"
printf '  %-44s %6s s %6s MB\n' "iconv -f CP932 -t UTF-8" "$iconv_s" $(( iconv_kb / 1024 ))
printf '  %-44s %6s s %6s MB\n' "quillbay split into an empty store" "$first_s" $(( first_kb / 1024 ))
printf '  %-44s %6s s %6s MB\n' "quillbay split into the store" "$second_s" $(( second_kb / 1024 ))
printf '  %-44s %6s s %6s MB\n' "iconv of the scattering capture" "$scatter_iconv_s" $(( scatter_iconv_kb / 1024 ))
printf '  %-44s %6s s %6s MB\n' "split of the scattering capture" "$scatter_s" $(( scatter_kb / 1024 ))
printf '  %-44s %6s s %6s MB\n' "split of one ${long_line_megabytes} MB line (once)" "$long_s" $(( long_kb / 1024 ))
echo
echo "split / iconv:            $(ratio "$first_s" "$iconv_s")   (target: at most 2)"
echo "scattering split / iconv: $(ratio "$scatter_s" "$scatter_iconv_s")   (target: at most 4)"
echo "peak memory of a split:   $(( peak_kb / 1024 )) MB   (target: under 32)"
echo "store / empty store:      $(ratio "$second_s" "$first_s")   (target: at most 1.2)"
