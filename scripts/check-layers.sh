#!/usr/bin/env bash
# Checks that the build says what the code says: each module of CMakeLists.txt
# (quillbay_add_module, lowest first) links only modules declared before it, and
# its DEPS are exactly the modules that its own files (src/MODULE/*, as the module's
# sources are gathered; src/FOLDER for one declared with FOLDER) include. An include of a module it does not link, a link
# to one it does not include, or a link upward fails with file and line.
#   scripts/check-layers.sh [ROOT]   (ROOT: the source tree, by default this one)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# One "NAME DEP DEP ..." line per module, comments dropped, calls over several lines joined.
modules="$(sed 's/#.*//' "$root/CMakeLists.txt" | tr '\n' ' ' |
    grep -oE 'quillbay_add_module\([^)]*\)' |
    sed -E 's/quillbay_add_module\(//; s/\)$//; s/[[:space:]]+/ /g; s/^ //; s/ $//')" || true
if [ -z "$modules" ]; then
    echo "check-layers: no quillbay_add_module in $root/CMakeLists.txt" >&2
    exit 1
fi

declare -A known folder_of module_in
failed=0
fail() { echo "check-layers: $*" >&2; failed=1; }

# Each module's folder, for telling which module an include names: a folder
# inside another module's ("platform/os") is a module of its own.
while read -r name rest; do
    folder="$name"
    [[ $rest =~ (^|[[:space:]])FOLDER[[:space:]]+([^[:space:]]+) ]] && folder="${BASH_REMATCH[2]}"
    folder_of[$name]="$folder"
    module_in[$folder]="$name"
done <<<"$modules"

while read -r name rest; do
    folder="${folder_of[$name]}"
    deps="$(sed -E 's/(^| )FOLDER [^ ]+//; s/(^| )DEPS / /; s/^ //' <<<" $rest")"
    [ -d "$root/src/$folder" ] || fail "CMakeLists.txt: module $name has no folder src/$folder"
    declare -A links=()
    for dep in $deps; do
        [[ $dep == *::* ]] && continue  # a library from outside, not a module
        if [ -z "${known[$dep]:-}" ]; then
            fail "CMakeLists.txt: $name links $dep, which is not a module declared before it"
            continue
        fi
        links[$dep]=1
    done
    declare -A used=()
    # Every '#include "DIR/..."' of the module's own files, where src/DIR is a
    # folder; "DIR/SUB/..." names the module of src/DIR/SUB when there is one.
    while IFS=: read -r file line dir; do
        dep="${module_in[$dir]:-}"
        [ -z "$dep" ] && dep="${module_in[${dir%%/*}]:-${dir%%/*}}"
        [ "$dep" = "$name" ] && continue
        [ -d "$root/src/${folder_of[$dep]:-$dep}" ] || continue
        used[$dep]=1
        [ -n "${links[$dep]:-}" ] || fail "${file#"$root"/}:$line: $name includes $dir/, which it does not link"
    done < <(find "$root/src/$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
             xargs -0r grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/([A-Za-z0-9_]+/)?' |
             sed -E 's/^([^:]*):([0-9]+):.*"([A-Za-z0-9_/]+)\/$/\1:\2:\3/')
    for dep in "${!links[@]}"; do
        [ -n "${used[$dep]:-}" ] || fail "CMakeLists.txt: $name links $dep but includes nothing of it"
    done
    unset links used
    known[$name]=1
done <<<"$modules"

exit "$failed"
