#!/bin/bash
# A full disk, a read-only store and a capture removed in the middle of a split:
#   bench/disk_faults.sh BUILD [REMOVALS]
# BUILD is a build folder holding release/quillbay, release/hideterm, the
# release files and bench/bench_capture. Needs root: the full disk is a tmpfs
# of its own, and the read-only store is used by an unprivileged user
# (setpriv), since root writes whatever the permissions say. Without root it
# says so and exits with 2.
#
# Full disk: the program directory and the settings lie on a tmpfs that a
# patrol and a queued mail and response have filled in part; the rest is then
# filled up. Every command of the table below must either fail with a
# message that names a file on that disk and the system's reason, leaving
# every file that was there as it was, or succeed (a change that needed no
# new room). Once room is made again, the next start must finish what a
# failed patrol left (its captures are still in the log folder).
#
# Read-only store: the same commands as a user who may read but not write the
# program directory: each fails with a message naming a file and the reason,
# and nothing changes.
#
# Removed capture (default 6 trials): `quillbay split` of a 24 MB capture,
# which is removed at a random instant. The split either ends well (it had
# read the file through) and leaves the store as an uninterrupted split
# does, or fails with a message naming the capture, and after the next start
# the store is as before.
#
# Prints "N of M checks passed"; exit status 1 unless all passed.
set -euo pipefail

build=$(realpath "${1:?usage: disk_faults.sh BUILD [REMOVALS]}")
removals=${2:-6}
program=$build/release/quillbay
source "$(dirname "$0")/common.sh"
require_programs "$program" "$build/release/hideterm" "$build/bench/bench_capture"
if [ "$(id -u)" != 0 ] || ! command -v setpriv > /dev/null; then
    echo "skipped: needs root (a tmpfs mount) and setpriv (util-linux) to run as an unprivileged user" >&2
    exit 2
fi
export QUILLBAY_TODAY=1997-04-15
disk=$work/disk
mkdir -p "$disk"
mount -t tmpfs -o size=256m tmpfs "$disk"
trap 'umount "$disk" 2> /dev/null || true; rm -rf "$work"' EXIT

passed=0 checks=0
pass() { passed=$((passed + 1)); checks=$((checks + 1)); }
fail() { echo "FAILED: $1"; checks=$((checks + 1)); }
checksums() { (cd "$1" && find . -type f | LC_ALL=C sort | xargs -r -d '\n' md5sum); }

# The world: settings and program directory on the disk, the terminal beside it.
term=$work/hideterm
mkdir -p "$disk/windows" "$term/log" "$term/upload" "$term/download"
cp "$build/release/hideterm" "$term/"
printf '[Environment]\r\nExeDir=%s\r\nLogPath=%s\r\nUploadPath=%s\r\nDownloadPath=%s\r\nScriptPath=%s\r\n' \
    "$term" "$term/log" "$term/upload" "$term/download" "$term" > "$disk/windows/hideterm.ini"
printf 'ASCIINETID=QLB12345\r\n' > "$term/variable.txt"
export QUILLBAY_WINDIR=$disk/windows
quillbay() { "$program" --yes "$@"; }
quillbay install --from "$build/release" --to "$disk/tov" > /dev/null 2>&1
quillbay patrol --forum FCOMM --forum FCHAT > /dev/null 2>&1
printf '本文です。\n' > "$work/body.txt"
quillbay queue mail QLB00001 件名 "$work/body.txt" > /dev/null 2>&1
quillbay queue res FCHAT 1 "$work/body.txt" > /dev/null 2>&1
"$build/bench/bench_capture" "$work/capture.log" 1 --forums 4 --base-notes 10 --authors 200 --first-response 1 \
    --month 04 --seed 3 > /dev/null

commands=(
    "queue mail QLB00002 題 $work/body.txt"
    "queue base FCHAT 題 $work/body.txt"
    "outbox delete res1.txt"
    "profile QLB00003"
    "split $work/capture.log"
    "register-log $work/capture.log"
    "patrol --forum FCHAT"
)

# Runs each command on the world as it is; $1 names the fault, $2 the reason the messages must give.
run_commands() {
    local fault=$1 reason=$2 command status before
    for command in "${commands[@]}"; do
        read -r -a args <<< "$command"
        before=$(checksums "$disk")
        status=0
        $as_user "$program" --yes "${args[@]}" > "$work/out" 2> "$work/err" || status=$?
        if [ "$status" -eq 0 ]; then
            echo "$fault, $command: succeeded (needed no new room)"
            pass
            continue
        fi
        if ! grep -q "$disk/.*$reason" "$work/err"; then
            fail "$fault, $command: exit $status without a message naming the file and \"$reason\": $(tail -2 "$work/err" | tr '\n' ' ')"
        elif [ "$(checksums "$disk" | grep -v "$kept")" != "$(grep -v "$kept" <<< "$before")" ]; then
            fail "$fault, $command: failed and changed: $(diff <(echo "$before") <(checksums "$disk") | grep '^>' | head -3 | tr '\n' ' ')"
        else
            echo "$fault, $command: $(grep "$disk" "$work/err" | tail -1)"
            pass
        fi
    done
}

echo "== a full disk"
quillbay forums > /dev/null 2>&1
rm -rf "$work/pristine"
cp -a "$disk" "$work/pristine"
as_user=
# A patrol that fails keeps its captures in the log folder and its mark, which
# lets the next start finish the post-processing.
kept='/tovpost\.txt$'

for size in 1M 4k 1; do dd if=/dev/zero of="$disk/fill.$size" bs="$size" 2> /dev/null || true; done
run_commands "full disk" "no space left on device"
rm -f "$disk"/fill.*
if quillbay forums > /dev/null 2>&1 && [ ! -e "$disk/tov/tovpost.txt" ]; then
    echo "room made again: the next start finished the post-processing of the failed patrol"
    pass
else
    fail "room made again: the next start did not finish the failed patrol's post-processing"
fi

echo "== a read-only store"
rm -rf "${disk:?}"/*
cp -a "$work/pristine/." "$disk/"
chmod 755 "$work"
chown -R nobody "$disk" "$term" "$work/capture.log" "$work/body.txt"
chmod -R a-w "$disk/tov" "$disk/windows"
as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
run_commands "read-only" "permission denied"
chmod -R u+w "$disk/tov" "$disk/windows"
chown -R root "$disk" "$term"
as_user=

echo "== a capture removed in the middle of a split"
"$build/bench/bench_capture" "$work/big.log" 24 --forums 10 --base-notes 40 --authors 2000 --first-response 1 \
    --month 05 --seed 9 > /dev/null
rm -rf "$work/before" "$work/after"
cp -a "$disk/tov" "$work/before"
start=$(date +%s.%N)
QUILLBAY_TODAY=1997-05-20 quillbay split "$work/big.log" > /dev/null 2>&1
seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
cp -a "$disk/tov" "$work/after"
for trial in $(seq "$removals"); do
    rm -rf "$disk/tov"
    cp -a "$work/before" "$disk/tov"
    cp "$work/big.log" "$work/removed.log"
    delay=$(awk -v s="$seconds" -v seed="$RANDOM$trial" 'BEGIN { srand(seed); printf "%.3f", rand() * s }')
    status=0
    QUILLBAY_TODAY=1997-05-20 "$program" --yes split "$work/removed.log" > /dev/null 2> "$work/err" &
    pid=$!
    sleep "$delay"
    rm -f "$work/removed.log"
    wait "$pid" || status=$?
    quillbay forums > /dev/null 2>&1 # the next start
    if [ "$status" -eq 0 ] && diff -r -q "$disk/tov" "$work/after" > /dev/null; then
        echo "removed after $delay s: the split had read it through and ended as an uninterrupted one"
        pass
    elif [ "$status" -ne 0 ] && grep -q "removed.log" "$work/err" && diff -r -q "$disk/tov" "$work/before" > /dev/null; then
        echo "removed after $delay s: $(grep removed.log "$work/err" | tail -1); the store is as before"
        pass
    else
        fail "removed after $delay s: exit $status, the store is neither as before nor as after: $(tail -1 "$work/err")"
    fi
done

echo "$passed of $checks checks passed"
[ "$passed" -eq "$checks" ]
