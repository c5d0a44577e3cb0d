#!/usr/bin/env bash
# Builds the fuzz targets when needed and runs each for SECONDS with its seeds
# and dictionary: fuzz/run.sh SECONDS [TARGET...] (all targets without a name).
# Prints runs and crashes per target; exits 1 when any target crashed or did not
# run. Crash inputs and logs stay in the run folder it names; the growing corpus
# stays in build-fuzz/fuzz-corpus/<target>.
# FUZZ_JOBS (default 1) inputs run in parallel per target; FUZZ_BUILD_DIR
# (default build-fuzz) is the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: fuzz/run.sh SECONDS [TARGET...]" >&2
    exit 2
fi
seconds="$1"
shift
build="$(realpath -m "${FUZZ_BUILD_DIR:-$root/build-fuzz}")"
jobs="${FUZZ_JOBS:-1}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=($(sed -n 's/^quillbay_add_fuzzer(\([a-z0-9]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt"))
fi

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUILLBAY_FUZZ=ON -DQUILLBAY_SANITIZE=ON >/dev/null
fi
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
cmake --build "$build" --target "${build_targets[@]}" >/dev/null

# Rewrites sync to disk; a folder in memory runs them faster.
tmp="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm

run="$build/fuzz-runs/$(date -u +%Y%m%d-%H%M%S)"
mkdir -p "$run"
failed=0
printf '%-14s %12s %8s\n' target runs crashes
for t in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$t"
    artifacts="$run/$t"
    mkdir -p "$corpus" "$artifacts"
    options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -fork="$jobs" -ignore_crashes=1
        -artifact_prefix="$artifacts/")
    [ -f "$root/fuzz/$t.dict" ] && options+=(-dict="$root/fuzz/$t.dict")
    seeds=()
    [ -d "$root/fuzz/corpus/$t" ] && seeds+=("$root/fuzz/corpus/$t")
    # Crashes are counted by the inputs kept, so the exit status of the run does not matter.
    TMPDIR="$tmp" "$build/fuzz/fuzz_$t" "${options[@]}" "$corpus" "${seeds[@]}" >"$run/$t.log" 2>&1 || true
    # The last stats line of the fork mode: "#RUNS: cov: ...".
    runs="$(grep -o '^#[0-9]*' "$run/$t.log" | tail -1 | tr -d '#')"
    crashes="$(find "$artifacts" -type f | wc -l)"
    printf '%-14s %12s %8s\n' "$t" "${runs:-none}" "$crashes"
    [ "$crashes" -eq 0 ] && [ -n "$runs" ] || failed=1
done
echo "run folder: $run"
exit $failed
