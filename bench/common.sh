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

# A program directory, the terminal's folders and a quillbay.ini naming them, in $work/NAME.
make_store() {
    local root=$work/$1
    mkdir -p "$root/windows" "$root/tov" "$root/hideterm/log" "$root/hideterm/upload" "$root/hideterm/download"
    printf 'tovver=Quillbay ver1.00\r\ntovdir=%s\r\nhidetermdir=%s\r\nlogdir=%s\r\nuploaddir=%s\r\ndownloaddir=%s\r\n' \
        "$root/tov" "$root/hideterm" "$root/hideterm/log" "$root/hideterm/upload" "$root/hideterm/download" \
        > "$root/windows/quillbay.ini"
}
