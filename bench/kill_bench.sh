#!/bin/bash
# Kills the program with SIGKILL at random instants of a patrol's
# post-processing and of the commands that rewrite the store, the outbox and
# the settings, and checks what the next start leaves:
#   bench/kill_bench.sh BUILD [PATROL_KILLS] [KILLS_PER_COMMAND]
# BUILD is a build folder holding release/quillbay, release/hideterm, the
# release files, tools/quillbay-service and bench/bench_capture.
#
# The world: a generated service of 8 forums, the stand-in terminal, a store
# that a patrol of half the forums a month earlier filled, past logs moved
# away monthly, and an outbox of a base note, a response, a mail and a
# profile request.
#
# Patrol trials (default 130): `quillbay patrol` of every forum starts; once
# the connection has ended (the marker gone) it is killed after a random
# delay within the post-processing's time (splits, mail, information,
# profiles, the outbox restated, the past logs moved). The next start
# (`quillbay forums`) must leave every file of the world, byte for byte, as
# one uninterrupted patrol does: nothing that came home is lost or doubled.
#
# Command trials (default 12 for each command of the table below): the
# command runs on the world the patrol left and is killed at a random
# instant. After the next start every file must be as before the command or
# as after it (byte for byte, so either version parses), and running the
# command again, unless the world is already as after it, must leave the
# world as one uninterrupted run does.
#
# A kill that came after the run had ended is tried again, sooner. Prints
# "N of M survived"; exit status 1 unless all survived.
set -euo pipefail

build=$(realpath "${1:?usage: kill_bench.sh BUILD [PATROL_KILLS] [KILLS_PER_COMMAND]}")
patrol_kills=${2:-130}
command_kills=${3:-12}
program=$build/release/quillbay
generate=$build/bench/bench_capture
source "$(dirname "$0")/common.sh"
require_programs "$program" "$build/release/hideterm" "$build/tools/quillbay-service" "$generate"
world=$work/world # every run happens here: the files name their own paths
export QUILLBAY_WINDIR=$world/windows QUILLBAY_SERVICE_DIR=$world/service QUILLBAY_TODAY=1997-05-20

quillbay() { "$program" --yes "$@" > /dev/null 2>> "$work/messages"; }
# Starts the program in the background; its process in $pid.
start() {
    "$program" --yes "$@" > /dev/null 2>> "$work/messages" &
    pid=$!
}

# Files that differ between two uninterrupted runs: the connection's time
# stamp and the stand-in's own transcript.
volatile='/phone\.txt$|/standin\.log$'
checksums() { (cd "$1" && find . -type f | LC_ALL=C sort | grep -Ev "$volatile" | xargs -r -d '\n' md5sum); }
save() {
    rm -rf "${work:?}/$1"
    cp -a "$world" "$work/$1"
    checksums "$work/$1" > "$work/$1.sums"
}
restore() {
    rm -rf "$world"
    cp -a "$work/$1" "$world"
}
# The files of the world that are neither as in saved world $1 nor as in $2
# (a missing file counts as a version). A rewrite's companion (".new") or a
# copy's part (".tmp") that a kill left beside its file is no version of
# anything: the next rewrite or copy replaces it.
neither_version() {
    checksums "$world" > "$work/now.sums"
    awk 'FNR == 1 { file++ }
         { sum[file, $2] = $1; all[$2] }
         END { for (f in all) if (sum[3, f] != sum[1, f] && sum[3, f] != sum[2, f] && !(sum[1, f] == "" && sum[2, f] == "" && f ~ /\.(new|tmp)$/)) print substr(f, 3) }' \
        "$work/$1.sums" "$work/$2.sums" "$work/now.sums" | LC_ALL=C sort | awk 'NR <= 8 { printf "%s ", $0 } END { if (NR > 8) printf "and %d more", NR - 8 }'
}
# True when the world is as saved world $1, left-over companions aside.
same_as() { [ -z "$(neither_version "$1" "$1")" ]; }

# Kills $pid after $1 seconds and waits for it and the terminal it started;
# false when it had ended before the kill.
kill_after() {
    sleep "$1"
    local children child status=0
    children=$(pgrep -P "$pid" || true)
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || status=$?
    for child in $children; do while kill -0 "$child" 2> /dev/null; do sleep 0.01; done; done
    [ "$status" -eq 137 ]
}
random_delay() { awk -v s="$1" -v seed="$RANDOM$RANDOM" 'BEGIN { srand(seed); printf "%.3f", rand() * s }'; }
since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }'; }
shorter() { awk -v s="$1" 'BEGIN { print s * 0.7 }'; }

# Waits until the connection marker has come and gone; false when the patrol ended first.
wait_for_connection() {
    local marker=$world/hideterm/log/tov.txt
    until [ -e "$marker" ]; do
        kill -0 "$pid" 2> /dev/null || return 1
        sleep 0.005
    done
    while [ -e "$marker" ]; do
        kill -0 "$pid" 2> /dev/null || return 1
        sleep 0.005
    done
}

lay_out_world() {
    local term=$world/hideterm
    mkdir -p "$world/windows" "$world/pastlogs" "$term/log" "$term/upload" "$term/download"
    cp "$build/release/hideterm" "$term/"
    printf '[Environment]\r\nExeDir=%s\r\nLogPath=%s\r\nUploadPath=%s\r\nDownloadPath=%s\r\nScriptPath=%s\r\n' \
        "$term" "$term/log" "$term/upload" "$term/download" "$term" > "$world/windows/hideterm.ini"
    printf 'ASCIINETID=QLB12345\r\n' > "$term/variable.txt"
    quillbay install --from "$build/release" --to "$world/tov"
    # Past logs older than a month are moved away, once a month.
    sed -i "s|^logmoveflg=.*|logmoveflg=1\r|; s|^logmoveyear=.*|logmoveyear=0\r|; s|^logmovemonth=.*|logmovemonth=1\r|; s|^logmovedir=.*|logmovedir=$world/pastlogs\r|" \
        "$world/windows/quillbay.ini"
    "$build/tools/quillbay-service" generate "$QUILLBAY_SERVICE_DIR" --forums 8 --notes 4000 --members 400 \
        --mails 40 --bulletins 20 > /dev/null
    forums=()
    for id in $(LC_ALL=C awk -F'"' '{print $2}' "$QUILLBAY_SERVICE_DIR/forums.txt"); do forums+=(--forum "$id"); done
    QUILLBAY_TODAY=1997-04-20 quillbay patrol "${forums[@]:0:8}"
    printf '新しい話題です。\n二行目です。\n' > "$work/body.txt"
    # Two of the generated forums that were registered under their IDs (titles
    # with parentheses hide some), and the first base note of the first.
    local listing
    listing=$("$program" forums | grep '^FGEN' | head -2)
    read -r -d '' first second < <(cut -f1 <<< "$listing") || true
    first_base=$(LC_ALL=C sed -n '2s/^"\([0-9]*\)".*/\1/p' "$world/tov/$(head -1 <<< "$listing" | cut -f2).dat")
    quillbay queue base "$first" "新しい話題" "$work/body.txt"
    quillbay queue res "$first" "$first_base" "$work/body.txt"
    quillbay queue mail "QLM00001 QLM00002" "ご挨拶" "$work/body.txt"
    quillbay profile QLM00003
}

# One kill: restores saved world $1, starts the program on the rest of the
# arguments and kills it after a random delay below $limit seconds (for a
# patrol, counted from the end of its connection); a run that had ended
# first is tried again, killed sooner.
kill_once() {
    local saved=$1
    shift
    while :; do
        restore "$saved"
        start "$@"
        if [ "$1" = patrol ] && ! wait_for_connection; then continue; fi
        delay=$(random_delay "$limit")
        kill_after "$delay" && return
        limit=$(shorter "$limit")
    done
}

survived=0 trials=0

echo "laying out the world in $world ..."
lay_out_world
save before_patrol
start patrol "${forums[@]}"
wait_for_connection
connected=$(date +%s.%N)
wait "$pid"
post_seconds=$(since "$connected")
save after_patrol
echo "post-processing of the patrol: $post_seconds s"

ok=0
for trial in $(seq "$patrol_kills"); do
    trials=$((trials + 1))
    limit=$post_seconds
    kill_once before_patrol patrol "${forums[@]}"
    quillbay forums || true # the next start
    if same_as after_patrol; then
        ok=$((ok + 1))
    else
        echo "patrol, trial $trial (killed $delay s after the connection): the next start left the world different: $(neither_version after_patrol after_patrol)"
    fi
done
echo "patrol post-processing: $ok of $patrol_kills survived"
survived=$((survived + ok))

# The commands, on the world the patrol left with a base note and a mail queued again.
restore after_patrol
"$generate" "$work/capture.log" 4 --forums 20 --base-notes 40 --authors 3000 --first-response 1 --month 05 --seed 7
quillbay queue base "$second" "追加の話題" "$work/body.txt"
quillbay queue mail "QLM00004" "お知らせ" "$work/body.txt"
queued_body=$("$program" outbox | awk -F'\t' 'END { print $NF }')
save before_command
commands=(
    "queue res $first $first_base $work/body.txt"
    "queue mail QLM00005 ご案内 $work/body.txt"
    "outbox delete $queued_body"
    "profile QLM00006"
    "register-log $work/capture.log"
    "split $work/capture.log"
)
for command in "${commands[@]}"; do
    read -r -a args <<< "$command"
    restore before_command
    begun=$(date +%s.%N)
    quillbay "${args[@]}"
    seconds=$(since "$begun")
    save after_command
    ok=0
    for trial in $(seq "$command_kills"); do
        trials=$((trials + 1))
        limit=$seconds
        kill_once before_command "${args[@]}"
        quillbay forums || true # the next start
        torn=$(neither_version before_command after_command)
        if [ -n "$torn" ]; then
            echo "$command, trial $trial (killed after $delay s): neither the old nor the new version: $torn"
            continue
        fi
        same_as after_command || quillbay "${args[@]}" || true
        if same_as after_command; then
            ok=$((ok + 1))
        else
            echo "$command, trial $trial (killed after $delay s): run again, it differs: $(neither_version after_command after_command)"
        fi
    done
    echo "$command (one run: $seconds s): $ok of $command_kills survived"
    survived=$((survived + ok))
done

echo "$survived of $trials survived"
[ "$survived" -eq "$trials" ]
