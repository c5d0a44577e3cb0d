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

# A store in $work/NAME filled by splitting a generated capture of MEGABYTES
# (50 forums of 200 base notes, 20,000 authors, May 1997) made with SEED;
# uses $generate and $quillbay. The capture is removed afterwards.
make_filled_store() {
    local name=$1 megabytes=$2 seed=$3
    "$generate" "$work/capture.log" "$megabytes" --forums 50 --base-notes 200 --authors 20000 --month 05 --seed "$seed"
    make_store "$name"
    "$quillbay" --windows-dir "$work/$name/windows" --yes split "$work/capture.log" > /dev/null
    rm -f "$work/capture.log"
}

# Runs a command under /usr/bin/time; prints "seconds peak-kilobytes". Exit
# status 1 (nothing found) is no failure (time then reports it in a line of its own, first).
measure() {
    local report=$work/time.txt
    /usr/bin/time -f '%e %M' -o "$report" "$@" > /dev/null || [ $? -eq 1 ]
    tail -n 1 "$report"
}

# A divided by B with two decimals; 0 when B is 0.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# The median of "seconds kilobytes" lines by seconds, and the largest kilobytes.
summary() {
    sort -n | awk '{ s[NR] = $1; if ($2 > kb) kb = $2 } END { print s[int((NR + 1) / 2)], kb }'
}
