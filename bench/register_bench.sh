#!/bin/bash
# Registering forums whose IDs collide after the cut to eight characters:
#   bench/register_bench.sh BUILD [FORUMS]
# BUILD is a release build folder holding release/quillbay (see
# bench/CMakeLists.txt). One capture holds a base note of each of FORUMS
# (default 4000) forums COLLIDE00001, COLLIDE00002, ..., all cut to the name
# COLLIDE0, so every forum after the first takes a "~" variant; a second
# capture holds as many forums of distinct names. Reports for each the time
# and peak memory of `quillbay split` on it into an empty store, and the
# file-status calls of a second such split under strace when strace is
# installed. Registering the colliding forums should cost about the same as
# registering the distinct ones. Work files go to BENCH_WORK (default a fresh
# folder under /tmp) and are removed at the end.
set -euo pipefail

build=$(realpath "${1:?usage: register_bench.sh BUILD [FORUMS]}")
forums=${2:-4000}
quillbay=$build/release/quillbay
source "$(dirname "$0")/common.sh"
require_programs "$quillbay" /usr/bin/time
export QUILLBAY_TODAY=1997-05-20

# A capture of a base note of each forum, the IDs printed by the format;
# ASCII only, so the same bytes in CP932.
make_capture() {
    awk -v forums="$forums" -v format="$1" 'BEGIN {
        for (i = 1; i <= forums; i++) {
            printf " Note 1 Forum %d (" format ")\r\n[ BASENOTE ]\r\nTitle: base note\r\n", i, i
            printf "Bytes:   100 Author:QLB%05d (member)  Date :  (Tue)  05/20/97 12:00\r\nText\r\n", i % 100
        }
        printf "Logged off\r\n"
    }' > "$2"
}

# Prints "seconds cpu-seconds peak-megabytes file-status-calls" of a split of the capture into an empty store.
split_once() {
    make_store "$1"
    /usr/bin/time -f '%e %M %U %S' -o "$work/time.txt" "$quillbay" --windows-dir "$work/$1/windows" --yes split "$2" \
        > /dev/null
    local seconds kilobytes user system calls=-
    read -r seconds kilobytes user system < "$work/time.txt"
    if command -v strace > /dev/null; then
        rm -rf "$work/$1"
        make_store "$1"
        strace -f -qq -c -e trace=stat,lstat,newfstatat,statx -o "$work/strace.txt" \
            "$quillbay" --windows-dir "$work/$1/windows" --yes split "$2" > /dev/null
        calls=$(awk '$NF == "total" { print $4 }' "$work/strace.txt")
    fi
    echo "$seconds $(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }') $(( kilobytes / 1024 )) $calls"
}

make_capture 'COLLIDE%05d' "$work/colliding.log"
make_capture 'F%07d' "$work/distinct.log"
echo "$forums forums, one base note each; one split's time, processor time, peak memory and file-status calls:"
for kind in colliding distinct; do
    read -r seconds cpu megabytes calls < <(split_once "$kind" "$work/$kind.log")
    printf '  %-16s %7s s %7s s cpu %5s MB %8s stat\n' "$kind IDs" "$seconds" "$cpu" "$megabytes" "$calls"
done
echo "renamed in forum.chg: $(wc -l < "$work/colliding/tov/forum.chg") of the colliding forums"
