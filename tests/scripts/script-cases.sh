# The harness of the check scripts' cases, sourced with $check set to the
# script under test: a work folder, expect, and the closing count. Each case
# file builds its trees in "$work/tree".
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect PASS|FAIL "what" [text the failure must print]
expect() {
    local want="$1" what="$2" text="${3:-}" output status
    output="$("$check" "$work/tree" 2>&1)"
    status=$?
    if [ "$want" = PASS ] && [ $status -ne 0 ]; then
        echo "FAILED: $what: expected to pass, got: $output"; failures=$((failures + 1))
    elif [ "$want" = FAIL ] && { [ $status -eq 0 ] || [[ $output != *"$text"* ]]; }; then
        echo "FAILED: $what: expected a failure with '$text', got status $status: $output"; failures=$((failures + 1))
    fi
}

# The last line of a case file: says how it went.
finish() {
    [ $failures -eq 0 ] && echo "all cases passed"
    exit $((failures > 0))
}
