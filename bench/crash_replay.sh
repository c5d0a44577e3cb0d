#!/bin/bash
# Kills `quillbay split` with SIGKILL at random instants and checks that the
# store ends as one uninterrupted split leaves it:
#   bench/crash_replay.sh BUILD [KILLS] [MEGABYTES]
# BUILD is a build folder holding release/quillbay and bench/bench_capture.
# Each trial copies a store that already holds messages, starts the split of
# a generated capture of MEGABYTES (default 8), kills it after a random delay
# within the time one split takes, starts the program again (which rolls back
# or finishes what it finds half done), and then:
#   - when the store equals the store of one uninterrupted split, the kill
#     came after the split had committed;
#   - when it equals the store as it was before, the split is run again and
#     must then leave the store of one uninterrupted split, byte for byte;
#   - anything else is a store left half done.
# Prints "N of KILLS matched" (default 30 kills); exit status 1 unless all matched.
set -euo pipefail

build=$(realpath "${1:?usage: crash_replay.sh BUILD [KILLS] [MEGABYTES]}")
kills=${2:-30}
megabytes=${3:-8}
program=$build/release/quillbay
generate=$build/bench/bench_capture
source "$(dirname "$0")/common.sh"
require_programs "$program" "$generate"
export QUILLBAY_TODAY=1997-05-20

# A copy of store $1 named $2, its settings naming its own folders.
copy_store() {
    rm -rf "${work:?}/$2"
    cp -a "$work/$1" "$work/$2"
    sed -i "s|$work/$1/|$work/$2/|g" "$work/$2/windows/quillbay.ini"
}

quillbay() {
    local store=$1
    shift
    "$program" --windows-dir "$work/$store/windows" --yes "$@"
}

same_store() { diff -r -q "$work/$1/tov" "$work/$2/tov" > /dev/null; }

echo "generating captures in $work ..."
options=(--forums 20 --base-notes 40 --authors 3000)
"$generate" "$work/capture.log" "$megabytes" "${options[@]}" --first-response 1001 --month 05 --seed 4
"$generate" "$work/seed.log" 2 "${options[@]}" --first-response 1 --body-lines 1 --month 04 --seed 5

make_store before
quillbay before forums > /dev/null
QUILLBAY_TODAY=1997-04-20 quillbay before split "$work/seed.log" > /dev/null
copy_store before after
start=$(date +%s.%N)
quillbay after split "$work/capture.log" > /dev/null
seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
echo "one split: $seconds s"

# Starts the split in store "trial" and kills it after a random delay below
# $1 seconds; false when the split had ended before the kill.
kill_split() {
    copy_store before trial
    delay=$(awk -v s="$1" -v seed="$RANDOM$trial" 'BEGIN { srand(seed); printf "%.3f", rand() * s }')
    "$program" --windows-dir "$work/trial/windows" --yes split "$work/capture.log" > /dev/null & pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2> /dev/null || true
    local status=0
    wait "$pid" 2> /dev/null || status=$?
    [ "$status" -eq 137 ]
}

matched=0 rolled_back=0 finished=0
for trial in $(seq "$kills"); do
    # Every kill must hit a running split: one that ended first is run again, killed sooner.
    limit=$seconds
    until kill_split "$limit"; do limit=$(awk -v s="$limit" 'BEGIN { print s * 0.7 }'); done
    quillbay trial forums > /dev/null  # the next start
    if same_store trial after; then
        finished=$((finished + 1))
        matched=$((matched + 1))
    elif same_store trial before; then
        rolled_back=$((rolled_back + 1))
        quillbay trial split "$work/capture.log" > /dev/null
        if same_store trial after; then matched=$((matched + 1)); else echo "trial $trial (killed after $delay s): the split again differs"; fi
    else
        echo "trial $trial (killed after $delay s): the store was left half done"
    fi
done
echo "$rolled_back kills rolled back, $finished finished (killed after the commit)"
echo "$matched of $kills matched"
[ "$matched" -eq "$kills" ]
