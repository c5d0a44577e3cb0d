#!/bin/bash
# The export against one conversion of the same files from CP932:
#   bench/export_bench.sh BUILD [MEGABYTES] [RUNS]
# BUILD is a release build folder holding release/quillbay and bench/bench_capture
# (see bench/CMakeLists.txt). A generated capture of MEGABYTES (default 100)
# is split into an empty store (not timed); then, as the median of RUNS runs
# (default 3), the time and peak memory of `quillbay export mbox` of every
# forum, of `iconv -f CP932 -t UTF-8` over the same past-log files, and of
# `quillbay export maildir` into an empty folder. Work files go to BENCH_WORK
# (default a fresh folder under /tmp) and are removed at the end.
set -euo pipefail

build=$(realpath "${1:?usage: export_bench.sh BUILD [MEGABYTES] [RUNS]}")
megabytes=${2:-100}
runs=${3:-3}
quillbay=$build/release/quillbay
generate=$build/bench/bench_capture
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" "$generate" /usr/bin/time
export QUILLBAY_TODAY=1997-05-30

echo "generating and splitting a capture in $work ..."
make_filled_store store "$megabytes" 2
find "$work/store/tov" -name '%*.log' | sort > "$work/files.txt"
store_bytes=$(xargs cat < "$work/files.txt" | wc -c)
store_files=$(wc -l < "$work/files.txt")
export_to=("$quillbay" --windows-dir "$work/store/windows" export)

# What the runs write stays until the end: the file system frees what is
# deleted (and discards it) while the next run would be measured.
for run in $(seq "$runs"); do
    measure xargs iconv -f CP932 -t UTF-8 < "$work/files.txt" >> "$work/iconv.txt"
    measure "${export_to[@]}" mbox "$work/store$run.mbox" >> "$work/mbox.txt"
    measure "${export_to[@]}" maildir "$work/Maildir$run" >> "$work/maildir.txt"
done
read -r iconv_s iconv_kb < <(summary < "$work/iconv.txt")
read -r mbox_s mbox_kb < <(summary < "$work/mbox.txt")
read -r maildir_s maildir_kb < <(summary < "$work/maildir.txt")
"${export_to[@]}" mbox "$work/store.mbox" > "$work/count.txt"
mbox_bytes=$(stat -c %s "$work/store.mbox")

echo
echo "store: $(( store_bytes / 1048576 )) MB in $store_files past-log files; $(cut -d' ' -f1 "$work/count.txt") messages, mbox $(( mbox_bytes / 1048576 )) MB"
echo "median of $runs runs:"
printf '  %-44s %6s s %6s MB\n' "iconv -f CP932 -t UTF-8 of the past logs" "$iconv_s" $(( iconv_kb / 1024 ))
printf '  %-44s %6s s %6s MB\n' "quillbay export mbox" "$mbox_s" $(( mbox_kb / 1024 ))
printf '  %-44s %6s s %6s MB\n' "quillbay export maildir" "$maildir_s" $(( maildir_kb / 1024 ))
echo
echo "export mbox / iconv:      $(ratio "$mbox_s" "$iconv_s")   (target: at most 2, half the speed of iconv)"
