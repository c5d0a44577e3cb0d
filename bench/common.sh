# Sourced by the benchmark scripts: the folder of work files and the helpers they share.

# Stops unless every program given can be run.
require_programs() {
    local program
    for program in "$@"; do
        [ -x "$program" ] || { echo "missing $program (apt-get install time for /usr/bin/time)" >&2; exit 2; }
    done
}

# Work files go to BENCH_WORK (default a fresh folder under /tmp) and are removed at the end,
# unless BENCH_KEEP is set.
work=${BENCH_WORK:-$(mktemp -d /tmp/quillbay-bench.XXXXXX)}
mkdir -p "$work"
[ -n "${BENCH_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

# A program directory, the terminal's folders and a quillbay.ini naming them, in $work/NAME,
# with the log environment and block size an installation writes.
make_store() {
    local root=$work/$1
    mkdir -p "$root/windows" "$root/tov" "$root/hideterm/log" "$root/hideterm/upload" "$root/hideterm/download"
    printf 'tovver=Quillbay ver1.00\r\ntovdir=%s\r\nhidetermdir=%s\r\nlogdir=%s\r\nuploaddir=%s\r\ndownloaddir=%s\r\n' \
        "$root/tov" "$root/hideterm" "$root/hideterm/log" "$root/hideterm/upload" "$root/hideterm/download" \
        > "$root/windows/quillbay.ini"
    printf 'line1leftcheck= Note\r\nline2leftcheck=[ \r\nline3leftcheck=Title:\r\nline4leftcheck=Bytes:\r\n' \
        >> "$root/windows/quillbay.ini"
    printf 'line1check1=(\r\nline1check2=)\r\nline2check1=]\r\n' >> "$root/windows/quillbay.ini"
    printf 'line4check1=Author:\r\nline4check2=Date :\r\nline4check3=(\r\nline4check4=)\r\n' >> "$root/windows/quillbay.ini"
    printf 'line1check=1\r\nline2check=1\r\nline3check=1\r\nline4check=1\r\nlogmaxline=20000\r\n' >> "$root/windows/quillbay.ini"
}

# The two shapes of store the search and export benchmarks take, each in
# $work/SHAPE, made by splitting the capture $work/SHAPE.log, which is kept:
#   many  a scattering capture of MANY_MEGABYTES (default 100; 25 forums of 300
#         base notes, responses dated over twelve months): about 76,000 past
#         logs of 1 to 2 KB, one a base note and month, as a member's store
#         looks after years
#   few   a capture of FEW_MEGABYTES (default 1024; 50 forums of 200 base notes
#         in one month): 10,000 past logs of 100 KB
# 20,000 authors, messages up to May 1997; uses $generate and $quillbay.
shapes=(many few)
make_shape_stores() {
    "$generate" "$work/many.log" "${MANY_MEGABYTES:-100}" --forums 25 --base-notes 300 --authors 20000 \
        --months 12 --month 05 --seed 6
    "$generate" "$work/few.log" "${FEW_MEGABYTES:-1024}" --forums 50 --base-notes 200 --authors 20000 \
        --month 05 --seed 4
    local shape
    for shape in "${shapes[@]}"; do
        make_store "$shape"
        "$quillbay" --windows-dir "$work/$shape/windows" --yes split "$work/$shape.log" > /dev/null
    done
}

# Runs a command under /usr/bin/time; prints "seconds peak-kilobytes". Exit
# status 1 (nothing found) is no failure (time then reports it in a line of its own, first).
# With BENCH_CPUS set (as taskset takes it: "0,1"), the command runs on those processors alone.
measure() {
    local report=$work/time.txt
    local on=()
    [ -z "${BENCH_CPUS:-}" ] || on=(taskset -c "$BENCH_CPUS")
    /usr/bin/time -f '%e %M' -o "$report" "${on[@]}" "$@" > /dev/null || [ $? -eq 1 ]
    tail -n 1 "$report"
}

# measure, once the files that earlier steps wrote or removed are on the
# disk, so that no run pays for the one before.
measure_synced() {
    sync
    measure "$@"
}

# The processors the measured commands run on and the machine's load, for the report.
processors() {
    if [ -n "${BENCH_CPUS:-}" ]; then printf 'processors %s alone (taskset)' "$BENCH_CPUS"; else printf 'all %s processors' "$(nproc)"; fi
    echo ", load $(cut -d' ' -f1-3 /proc/loadavg)"
}

# A divided by B with two decimals; 0 when B is 0.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# The median of "seconds kilobytes" lines by seconds, and the largest kilobytes.
summary() {
    sort -n | awk '{ s[NR] = $1; if ($2 > kb) kb = $2 } END { print s[int((NR + 1) / 2)], kb }'
}
